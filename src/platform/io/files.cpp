// POSIX file access: the same calls serve the desktop and the browser's virtual file system.
#include "platform/io/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <signal.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <system_error>

namespace Platform::Files {

namespace fs = std::filesystem;

namespace {

// "<target>.tmp-<pid>": the temporary file of one writing process.
constexpr std::string_view kTempMarker = ".tmp-";

// Process 41 writing /a/save.json gets /a/save.json.tmp-41. Staying in the target's folder keeps
// the later rename within one file system, and the pid keeps two processes off each other's file.
// RemoveStaleTempFiles takes this name apart again, so both must agree on its form.
fs::path TempPathOf(const fs::path& path) {
    fs::path temp = path;
    temp += std::string(kTempMarker) + std::to_string(::getpid());
    return temp;
}

// Takes the error number by value, so the caller's errno is read before the string work here can
// change it. If memory runs out while the text is built, the caller still gets its false result,
// just without this reason.
void SetError(std::string* error, std::string_view what, const fs::path& path, int err) {
    if (!error) return;
    try {
        *error = std::string(what) + " '" + path.string() + "': " + std::strerror(err);
    } catch (...) {
    }
}

// Retries interrupted and partial writes.
bool WriteAll(int fd, std::string_view text) {
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        // One call may take only part of the text: if 4 of 10 bytes are written, data moves on by
        // 4 and left becomes 6 for the next round.
        ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Makes the rename itself durable; best effort, some file systems refuse directory syncs.
void SyncDirectory(const fs::path& dir) {
    // A bare file name such as "save.json" has an empty parent path, which means the working
    // folder.
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::optional<std::string> ReadAllText(const fs::path& path, std::string* error,
                                       std::size_t maxBytes) {
    // Shared exit for the failures below; a negative fd means that nothing was opened yet.
    auto fail = [&](int fd, std::string_view why) -> std::optional<std::string> {
        if (fd >= 0) ::close(fd);
        if (error) *error = why;
        return std::nullopt;
    };
    try {
        // Non-blocking, so that opening a FIFO returns at once instead of waiting for a writer;
        // the type check below then refuses it.
        int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
        if (fd < 0) return fail(-1, errno == ENOENT ? "missing" : std::strerror(errno));
        struct stat info {};
        if (::fstat(fd, &info) != 0) return fail(fd, std::strerror(errno));
        // The check asks the open descriptor, not the path, so it describes the very file that is
        // read even if the path is replaced meanwhile.
        if (!S_ISREG(info.st_mode)) return fail(fd, "not a regular file");
        // Refuses by the reported size before any memory is reserved for the text.
        if (static_cast<std::uintmax_t>(info.st_size) > maxBytes)
            return fail(fd, "larger than " + std::to_string(maxBytes) + " bytes");
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        std::string text;
        text.reserve(static_cast<std::size_t>(info.st_size));
        char buffer[16384];
        for (;;) {
            ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0) {
                if (errno == EINTR) continue;
                return fail(fd, std::strerror(errno));
            }
            // The loop ends at the end of the file, not at the size reported earlier, so a file
            // that shrinks or grows meanwhile is still read to its end.
            if (n == 0) break;
            // The file may grow while it is read.
            if (static_cast<std::size_t>(n) > maxBytes - text.size())
                return fail(fd, "larger than " + std::to_string(maxBytes) + " bytes");
            // The text never holds more than maxBytes, so the subtraction above cannot wrap. With
            // a limit of 10 and 8 bytes held, a read of 2 is appended and a read of 3 is refused.
            text.append(buffer, static_cast<std::size_t>(n));
        }
        ::close(fd);
        return text;
    } catch (...) {
        if (error) error->clear();
        return std::nullopt;
    }
}

bool WriteAllTextAtomic(const fs::path& path, std::string_view text, std::string* error) {
    try {
        // An empty path or one ending in a slash names no file to replace.
        if (path.filename().empty()) {
            SetError(error, "Cannot write to", path, EISDIR);
            return false;
        }
        const fs::path temp = TempPathOf(path);

        // A crashed earlier write may have left this name behind, possibly read-only.
        ::unlink(temp.c_str());
        int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) {
            SetError(error, "Cannot create temporary file", temp, errno);
            return false;
        }
        // Callers pass errno as an argument, so it is saved before close and unlink can overwrite
        // it.
        auto fail = [&](std::string_view what, const fs::path& subject, int err) {
            if (fd >= 0) ::close(fd);
            ::unlink(temp.c_str());
            SetError(error, what, subject, err);
            return false;
        };
        if (!WriteAll(fd, text)) return fail("Cannot write", temp, errno);
        // EINVAL: the file system has nothing to sync to (the browser's in-memory one).
        if (::fsync(fd) != 0 && errno != EINVAL) {
            return fail("Cannot flush", temp, errno);
        }
        int closed = ::close(fd);
        // Marks the descriptor as given up even when close failed, so that fail does not close a
        // number that may by now belong to another file.
        fd = -1;
        if (closed != 0) return fail("Cannot close", temp, errno);
        // The rename comes only after the sync and the close have succeeded; done earlier, a crash
        // could leave the target's name on incomplete content.
        if (::rename(temp.c_str(), path.c_str()) != 0) return fail("Cannot replace", path, errno);
        // The new content is already in place, so a failed directory sync does not turn the result
        // into false.
        SyncDirectory(path.parent_path());
        return true;
    } catch (...) {
        if (error) *error = "Cannot write '" + path.string() + "': out of memory";
        return false;
    }
}

namespace {

// The writer of a temporary file is gone: no such process, or this very one (which is not
// writing while it looks).
bool WriterIsGone(std::string_view pidText) {
    // Nine digits reach at most 999,999,999, which fits an int, so the sum below cannot overflow.
    // Text that is not a plain number counts as a live writer and its file is kept.
    if (pidText.empty() || pidText.size() > 9) return false;
    int pid = 0;
    for (char c : pidText) {
        if (c < '0' || c > '9') return false;
        pid = pid * 10 + (c - '0');
    }
    // Zero must not reach kill, where it means the caller's whole process group.
    if (pid <= 0) return false;
    if (pid == ::getpid()) return true;
    // Signal 0 delivers nothing and only tests whether the process exists. Any error but ESRCH,
    // such as EPERM for another user's process, means it is still there.
    return ::kill(pid, 0) != 0 && errno == ESRCH;
}

}  // namespace

int RemoveStaleTempFiles(const fs::path& folder,
                         bool (*isTarget)(std::string_view fileName, std::string_view stem),
                         std::string_view stem) {
    int removed = 0;
    try {
        std::error_code ec;
        for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator();
             it.increment(ec)) {
            const std::string name = it->path().filename().string();
            // The last marker counts, since a target's own name may contain one: "a.tmp-1.tmp-42"
            // splits into the target "a.tmp-1" and the pid "42".
            const std::size_t marker = name.rfind(kTempMarker);
            if (marker == std::string::npos) continue;
            if (!isTarget(std::string_view(name).substr(0, marker), stem)) continue;
            if (!WriterIsGone(std::string_view(name).substr(marker + kTempMarker.size()))) continue;
            // Kept apart from ec, which the loop condition tests, so one file that cannot be
            // removed does not end the scan.
            std::error_code removeError;
            if (fs::remove(it->path(), removeError)) ++removed;
        }
    } catch (...) {
    }
    return removed;
}

bool CreateDirectories(const fs::path& path, std::string* error) {
    try {
        std::error_code ec;
        fs::create_directories(path, ec);
        std::error_code probe;
        // Decided by looking at the folder, because create_directories also returns false when the
        // folder already existed.
        if (fs::is_directory(path, probe)) return true;
        if (error) {
            std::string reason = ec ? ec.message() : std::string("a file is in the way");
            *error = "Cannot create folder '" + path.string() + "': " + reason;
        }
    } catch (...) {
        if (error) error->clear();
    }
    return false;
}

// A failed lookup counts as false, so false does not prove that the path is free.
bool Exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

bool IsDirectory(const fs::path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool Remove(const fs::path& path) {
    std::error_code ec;
    return fs::remove(path, ec);
}

}  // namespace Platform::Files
