// Reading and writing the rotating copies of the save objects.
#include "korvan/save/save_utils.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "korvan/save/auto_save_mono.h"
#include "platform/app/application.h"
#include "platform/app/program_state.h"
#include "platform/io/files.h"
#include "platform/io/persistent_data.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"

namespace Korvan::Save {

namespace fs = std::filesystem;
using Platform::Log;

namespace {

struct Copy {
    fs::path path;
    fs::file_time_type written;
    bool hasTime;
};

// Every entry of the folder, newest first (ties by name). A half-written temporary file is
// not a copy: the rename that would have made it one never happened.
std::vector<Copy> CopiesNewestFirst(const fs::path& directory) {
    std::vector<Copy> copies;
    std::error_code ec;
    for (auto it = fs::directory_iterator(directory, ec); !ec && it != fs::directory_iterator();
         it.increment(ec)) {
        const fs::path& path = it->path();
        if (path.filename().string().find(".tmp-") != std::string::npos) continue;
        std::error_code timeError;
        fs::file_time_type written = fs::last_write_time(path, timeError);
        copies.push_back({path, written, !timeError});
    }
    std::sort(copies.begin(), copies.end(), [](const Copy& a, const Copy& b) {
        if (a.hasTime != b.hasTime) return a.hasTime;
        if (a.hasTime && a.written != b.written) return a.written > b.written;
        return a.path < b.path;
    });
    return copies;
}

std::string ReadCopy(const fs::path& path) {
    if (Platform::Files::IsDirectory(path)) throw std::runtime_error("is a folder, not a file");
    std::optional<std::string> text = Platform::Files::ReadAllText(path);
    if (!text) throw std::runtime_error("cannot be read");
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

std::unique_ptr<ISerializedData> SaveUtils::LoadNewestCopy(const fs::path& directory, Reader read) {
    // No folder is the first run, not a failure.
    if (!Platform::Files::IsDirectory(directory)) return nullptr;
    for (const Copy& copy : CopiesNewestFirst(directory)) {
        try {
            SaveJson json = SaveJson::parse(ReadCopy(copy.path));
            return read(json);
        } catch (const std::exception& e) {
            Log::Error("File Corrupted {0}", copy.path.string());
            Log::Error(std::string_view(e.what()));
        }
    }
    return nullptr;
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

Platform::GameObject* SaveUtils::Instantiate() {
    Platform::GameObject* autoSave = Platform::GameObject::Create("[Korvan] Auto Save");
    Platform::DontDestroyOnLoad(autoSave);
    autoSave->AddScript<AutoSaveMono>();
    return autoSave;
}

namespace {
const Platform::ProgramState::SignUp kCacheSignUp{Platform::ProgramState::Part::Framework,
                                                  &SaveUtils::Reset};
}  // namespace

}  // namespace Korvan::Save
