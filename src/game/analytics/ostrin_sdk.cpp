// Event lines appended in one write each, and remote values read from a file cached until the
// file changes.
#include "game/analytics/ostrin_sdk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>
#include <optional>
#include <system_error>

#include "platform/io/files.h"
#include "platform/io/json.h"
#include "platform/io/persistent_data.h"
#include "platform/log/log.h"

namespace Game::OstrinSdk {
namespace fs = std::filesystem;
namespace {

// One write per line with O_APPEND, so a line lands whole between other writers' lines. A line
// left torn by a crash is closed off first, so the next one still parses.
bool AppendLine(const fs::path& path, std::string line, std::string& error) {
    // Opened for reading as well as writing because the check below reads the file's last byte.
    // O_CREAT makes the file on the first event, but not the folder it lives in.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    struct stat info {};
    // Starts as a newline so that an empty file, or a failed fstat or pread, adds no leading
    // break. A file that ends in a torn {"call":"lev gets a newline before the new line, which
    // leaves the fragment on a line of its own.
    char last = '\n';
    if (::fstat(fd, &info) == 0 && info.st_size > 0 &&
        ::pread(fd, &last, 1, info.st_size - 1) == 1 && last != '\n') {
        line.insert(line.begin(), '\n');
    }
    line.push_back('\n');
    std::size_t done = 0;
    // write may take fewer bytes than asked: if 50 of 80 go out, the next round sends the
    // remaining 30 from offset 50. An interrupted call is retried without moving done.
    while (done < line.size()) {
        const ssize_t n = ::write(fd, line.data() + done, line.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // errno is read before close, which may overwrite it, and only when n is negative,
            // since a return of 0 sets no error.
            error = n < 0 ? std::strerror(errno) : "nothing written";
            ::close(fd);
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    // close can report a write error that write itself did not, so its result counts as part of
    // the append.
    if (::close(fd) != 0) {
        error = std::strerror(errno);
        return false;
    }
    return true;
}

// Failures end here: the error is logged, the event is dropped, and callers get no result to
// check.
void Record(Platform::Json line) {
    const fs::path path = Platform::PersistentData::Path() / kEventsFile;
    std::string error;
    if (!AppendLine(path, Platform::DumpJson(line), error)) {
        Platform::Log::Error("[OstrinSdk] Could not write an event to {0}: {1}", path.string(),
                             error);
    }
}

// Builds the three fields that every recorded line shares; Transaction adds its own to the result
// before recording it.
Platform::Json Line(std::string_view call, std::string_view eventName, int levelNo) {
    return Platform::Json{
        {"call", call}, {"event_name_common_key", eventName}, {"level_no_common_key", levelNo}};
}

// The remote values of the file as last read; read again when its size or time changes.
struct RemoteConfig {
    fs::path path;
    bool present = false;
    fs::file_time_type time{};
    std::uintmax_t size = 0;
    Platform::Json values = Platform::Json::object();
};

// Returns a reference into the static cache, so a later call that finds the file changed replaces
// what the reference shows. The first call always loads, because the cached path starts empty and
// cannot equal the real one.
const Platform::Json& RemoteValues() {
    static RemoteConfig cache;
    const fs::path path = Platform::PersistentData::Path() / kRemoteConfigFile;
    // The error_code overloads keep file system errors from throwing out of a lookup; if exists
    // fails, the file counts as absent.
    std::error_code ec;
    const bool present = fs::exists(path, ec);
    const fs::file_time_type time = present ? fs::last_write_time(path, ec) : fs::file_time_type{};
    const std::uintmax_t size =
        present && fs::is_regular_file(path, ec) ? fs::file_size(path, ec) : 0;
    if (path == cache.path && present == cache.present && time == cache.time &&
        size == cache.size) {
        return cache.values;
    }
    // The new path, time and size are stored with empty values before the file is read. If reading
    // or parsing then fails, later lookups match this entry and return the empty object, with no
    // second parse or log line until the file changes.
    cache = RemoteConfig{path, present, time, size, Platform::Json::object()};
    if (!present) return cache.values;

    std::optional<std::string> text = Platform::Files::ReadAllText(path);
    // Stands as the reason when ReadAllText gives nothing, since ParseJson, which can replace it,
    // is then not called.
    std::string error = "it can't be read";
    std::optional<Platform::Json> json;
    if (text) json = Platform::ParseJson(*text, &error);
    // An array or a bare number is valid JSON but has no keys to look up, so it is treated like a
    // broken file.
    if (json && !json->is_object()) {
        json.reset();
        error = "it is not a JSON object";
    }
    if (!json) {
        Platform::Log::Error("[OstrinSdk] Ignoring {0}: {1}; the defaults are used", path.string(),
                             error);
        return cache.values;
    }
    cache.values = std::move(*json);
    return cache.values;
}

// The pointer leads into the cached values, so use it before the next lookup, which may reload
// them. Null means the key is missing.
const Platform::Json* RemoteValue(std::string_view key) {
    const Platform::Json& values = RemoteValues();
    auto it = values.find(std::string(key));
    return it == values.end() ? nullptr : &*it;
}

// A whole number that fits a signed 64-bit value; anything else reads as missing.
std::optional<std::int64_t> RemoteInteger(std::string_view key) {
    const Platform::Json* value = RemoteValue(key);
    if (!value || !value->is_number_integer()) return std::nullopt;
    // Without this test a large unsigned value would turn negative in the conversion:
    // 9223372036854775807 passes, and one more reads as missing.
    if (value->is_number_unsigned() &&
        value->get<std::uint64_t>() >
            static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        return std::nullopt;
    }
    return value->get<std::int64_t>();
}

}  // namespace

void LevelStarted(int levelNo) {
    Record(Line("level_start", "level_started_common", levelNo));
}

void LevelCompleted(int levelNo) {
    Record(Line("level_complete", "level_completed_common", levelNo));
}

void LevelFailed(int levelNo) {
    Record(Line("level_fail", "level_failed_common", levelNo));
}

void CustomEvent(std::string_view type, int levelNo) {
    Record(Line("event", type, levelNo));
}

void Transaction(std::string_view type, int levelNo, std::int64_t amount, std::int64_t finalAmount,
                 std::string_view source) {
    Platform::Json line = Line("transaction", "transaction_common", levelNo);
    line["type"] = type;
    line["amount"] = amount;
    line["final_amount"] = finalAmount;
    line["source"] = source;
    Record(std::move(line));
}

std::string RemoteString(std::string_view key, std::string_view defaultValue) {
    const Platform::Json* value = RemoteValue(key);
    // A value of another type is not converted: a number stored under the key gives the default.
    return value && value->is_string() ? value->get<std::string>() : std::string(defaultValue);
}

int RemoteInt(std::string_view key, int defaultValue) {
    const std::optional<std::int64_t> number = RemoteInteger(key);
    // The empty check comes first because the range tests dereference number. A remote 3000000000
    // does not fit an int and gives the default here, while RemoteLong returns it.
    const bool fits = number && *number >= std::numeric_limits<int>::min() &&
                      *number <= std::numeric_limits<int>::max();
    return fits ? static_cast<int>(*number) : defaultValue;
}

std::int64_t RemoteLong(std::string_view key, std::int64_t defaultValue) {
    return RemoteInteger(key).value_or(defaultValue);
}

}  // namespace Game::OstrinSdk
