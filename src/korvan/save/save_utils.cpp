// Reading and writing the rotating copies of the save objects.
#include "korvan/save/save_utils.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <limits>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/app/application.h"
#include "platform/app/program_state.h"
#include "platform/io/files.h"
#include "platform/io/persistent_data.h"
#include "platform/log/log.h"

namespace Korvan::Save {

namespace fs = std::filesystem;
using Platform::Log;

namespace {

struct Copy {
    fs::path path;
    fs::file_time_type written;
    bool hasTime;
    // Set once the copy has been read.
    std::unique_ptr<ISerializedData> object;
};

// "<stem>_<index>.data", the index in decimal without sign or leading zeros: the only names the
// store writes. Anything else in the folder (notes, a half-written temporary file) is no copy.
bool IsCopyName(std::string_view name, std::string_view stem) {
    constexpr std::string_view kExtension = ".data";
    if (name.size() <= stem.size() + 1 + kExtension.size() || !name.starts_with(stem) ||
        name[stem.size()] != '_' || !name.ends_with(kExtension))
        return false;
    const std::string_view index =
        name.substr(stem.size() + 1, name.size() - stem.size() - 1 - kExtension.size());
    if (index.size() > 9 || (index.size() > 1 && index[0] == '0')) return false;
    return std::all_of(index.begin(), index.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The folder's copies by file time, newest first (ties by name).
std::vector<Copy> CopiesNewestFirst(const fs::path& directory, std::string_view stem) {
    std::vector<Copy> copies;
    std::error_code ec;
    for (auto it = fs::directory_iterator(directory, ec); !ec && it != fs::directory_iterator();
         it.increment(ec)) {
        const fs::path& path = it->path();
        if (!IsCopyName(path.filename().string(), stem)) continue;
        std::error_code timeError;
        fs::file_time_type written = fs::last_write_time(path, timeError);
        copies.push_back({path, written, !timeError, nullptr});
    }
    std::sort(copies.begin(), copies.end(), [](const Copy& a, const Copy& b) {
        if (a.hasTime != b.hasTime) return a.hasTime;
        if (a.hasTime && a.written != b.written) return a.written > b.written;
        return a.path < b.path;
    });
    return copies;
}

// Whether `a` was written after `b`: by save counter, and by file time (the order of the list)
// for copies from before counters, which are older than any counted one.
bool NewerThan(const ISerializedData& a, const ISerializedData& b) {
    const std::optional<std::int64_t> ca = a.SaveCounter();
    const std::optional<std::int64_t> cb = b.SaveCounter();
    if (ca.has_value() != cb.has_value()) return ca.has_value();
    return ca && *ca > *cb;
}

// Far more than the store ever writes; a bigger file is not one of its copies.
constexpr std::size_t kMaxCopyBytes = 64 * 1024 * 1024;

std::string ReadCopy(const fs::path& path) {
    std::string why;
    std::optional<std::string> text = Platform::Files::ReadAllText(path, &why, kMaxCopyBytes);
    if (!text) throw std::runtime_error("cannot be read: " + why);
    return std::move(*text);
}

// The index after `current` in a rotation of n, whatever a file claimed `current` to be.
int NextFileIdx(int current, int n) {
    int inRange = current % n;
    if (inRange < 0) inRange += n;
    return (inRange + 1) % n;
}

void LogSaveFailure(const fs::path& path, std::string_view reason) {
    Log::Error("Save Failed {0}", path.string());
    Log::Error(reason);
}

}  // namespace

fs::path SaveUtils::RootPath() {
    return Platform::PersistentData::Path() / "KorvanGames";
}

fs::path SaveUtils::GetDirectory(std::string_view directoryName) {
    return RootPath() / fs::path(directoryName);
}

fs::path SaveUtils::GetFilePath(std::string_view fileName, int fileIdx) {
    return GetDirectory(fileName) / fmt::format("{0}_{1}.data", fileName, fileIdx);
}

std::unique_ptr<ISerializedData> SaveUtils::LoadNewestCopy(std::string_view fileName, Reader read) {
    const fs::path directory = GetDirectory(fileName);
    // No folder is the first run, not a failure.
    if (!Platform::Files::IsDirectory(directory)) return nullptr;
    // A save killed mid-write left its temporary file; the copy it was to replace is intact.
    Platform::Files::RemoveStaleTempFiles(directory, &IsCopyName, fileName);

    // Every copy is read: which one is newest is known only from inside them.
    std::vector<Copy> copies = CopiesNewestFirst(directory, fileName);
    Copy* newest = nullptr;
    for (Copy& copy : copies) {
        try {
            SaveJson json = SaveJson::parse(ReadCopy(copy.path));
            copy.object = read(json);
            if (newest == nullptr || NewerThan(*copy.object, *newest->object)) newest = &copy;
        } catch (const std::exception& e) {
            Log::Error("File Corrupted {0}", copy.path.string());
            Log::Error(std::string_view(e.what()));
        }
    }
    return newest ? std::move(newest->object) : nullptr;
}

bool SaveUtils::SaveAll() {
    bool all = true;
    for (const auto& [type, object] : cache) all = RawSave(*object) && all;
    return all;
}

bool SaveUtils::RawSave(ISerializedData& serializedDataObject) {
    const SaveSettingsAttribute settings = serializedDataObject.SaveSettings();
    const bool development = Platform::Application::IsDevelopment();
    const fs::path directory = GetDirectory(settings.fileName);

    std::string error;
    if (!Platform::Files::CreateDirectories(directory, &error)) {
        LogSaveFailure(directory, error);
        return false;
    }

    // The index moves on even when the write below fails, so one unwritable copy cannot stop
    // every later save.
    const int n = development ? 1 : std::max(settings.backupNumber, 1);
    serializedDataObject.SetCurrentFileIdx(NextFileIdx(serializedDataObject.CurrentFileIdx(), n));
    serializedDataObject.SetApplicationVersionAtLastSave(Platform::Application::Version());
    const std::int64_t counter = serializedDataObject.SaveCounter().value_or(0);
    serializedDataObject.SetSaveCounter(
        counter < std::numeric_limits<std::int64_t>::max() ? counter + 1 : counter);
    const fs::path path = GetFilePath(settings.fileName, serializedDataObject.CurrentFileIdx());

    try {
        serializedDataObject.OnBeforeSave();
        const std::string text = serializedDataObject.ToJson().dump(
            development ? 4 : -1, ' ', false, SaveJson::error_handler_t::replace);
        if (!Platform::Files::WriteAllTextAtomic(path, text, &error)) {
            LogSaveFailure(path, error);
            return false;
        }
    } catch (const std::exception& e) {
        LogSaveFailure(path, e.what());
        return false;
    }
    return true;
}

void SaveUtils::Reset() {
    cache.Clear();
}

namespace {
const Platform::ProgramState::SignUp kCacheSignUp{Platform::ProgramState::Part::Framework,
                                                  &SaveUtils::Reset};
}  // namespace

}  // namespace Korvan::Save
