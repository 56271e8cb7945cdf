// Checked file output through POSIX calls, which report every failure with its errno.
#include "platform/io/output_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace Platform {
namespace {

// Flushed once this much is buffered.
constexpr std::size_t kBufferBytes = 1 << 16;

}  // namespace

std::optional<OutputFile> OutputFile::Open(const std::string& path, std::string* error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (error) *error = path + ": " + std::strerror(errno);
        return std::nullopt;
    }
    return OutputFile(fd, path);
}

OutputFile::OutputFile(OutputFile&& other) noexcept
    : fd_(other.fd_),
      path_(std::move(other.path_)),
      buffer_(std::move(other.buffer_)),
      error_(std::move(other.error_)) {
    // Leaves the source without a descriptor, so its destructor cannot close the file now owned
    // here.
    other.fd_ = -1;
}

OutputFile& OutputFile::operator=(OutputFile&& other) noexcept {
    if (this != &other) {
        // Closes the file held so far without flushing; text still buffered for it is dropped.
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.fd_;
        path_ = std::move(other.path_);
        buffer_ = std::move(other.buffer_);
        error_ = std::move(other.error_);
        other.fd_ = -1;
    }
    return *this;
}

// Does not write what is buffered, as a destructor could not report a failure. Call Close to keep
// the last text.
OutputFile::~OutputFile() {
    if (fd_ >= 0) ::close(fd_);
}

bool OutputFile::Write(std::string_view text) {
    if (!error_.empty() || fd_ < 0) return false;
    buffer_.append(text);
    // True may mean only that the text was buffered: 65,535 bytes wait, and one more sends them
    // all. A full disk can therefore show up in a later Write or in Close.
    return buffer_.size() < kBufferBytes || Flush();
}

bool OutputFile::Close() {
    // Closing again repeats the earlier outcome.
    if (fd_ < 0) return error_.empty();
    const bool flushed = error_.empty() && Flush();
    const int fd = fd_;
    fd_ = -1;
    // A close error counts only when the flush succeeded; otherwise the first failure is already
    // recorded.
    if (::close(fd) != 0 && flushed) return Fail(errno);
    return flushed;
}

bool OutputFile::Flush() {
    std::size_t done = 0;
    while (done < buffer_.size()) {
        const ssize_t n = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return Fail(errno);
        }
        done += static_cast<std::size_t>(n);
    }
    buffer_.clear();
    return true;
}

bool OutputFile::Fail(int err) {
    // Later failures keep the first reason, which also makes Write refuse further text.
    if (error_.empty()) error_ = path_ + ": " + std::strerror(err);
    buffer_.clear();
    return false;
}

bool FlushStandardOutput(std::string* error) {
    // The reason is known only to the flush that failed; later ones see the error flag alone.
    static std::string firstFailure;
    errno = 0;
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return true;
    if (firstFailure.empty()) firstFailure = errno != 0 ? std::strerror(errno) : "write error";
    if (error) *error = firstFailure;
    return false;
}

}  // namespace Platform
