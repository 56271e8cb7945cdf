// Resolves and creates the persistent data folder once per chosen path.
#include "platform/io/persistent_data.h"

#include <cstdlib>
#include <string>

#include "platform/io/files.h"
#include "platform/log/log.h"

namespace Platform {

namespace {

struct DataFolder {
    std::filesystem::path overridePath;
    // The last path known to exist, so Path() stays cheap.
    std::filesystem::path ready;
    // One error line per path, not one per call.
    std::filesystem::path reported;
};

DataFolder& Folder() {
    static DataFolder folder;
    return folder;
}

std::filesystem::path FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? std::filesystem::path(value) : std::filesystem::path();
}

}  // namespace

std::filesystem::path PersistentData::DefaultPath() {
    if (auto xdg = FromEnvironment("XDG_DATA_HOME"); !xdg.empty()) return xdg / "traffic";
    if (auto home = FromEnvironment("HOME"); !home.empty()) {
        return home / ".local" / "share" / "traffic";
    }
    return std::filesystem::path("traffic-data");
}

std::filesystem::path PersistentData::Path() {
    DataFolder& folder = Folder();
    std::filesystem::path path = folder.overridePath.empty() ? DefaultPath() : folder.overridePath;
    if (path != folder.ready) {
        std::string error;
        if (Files::CreateDirectories(path, &error)) {
            folder.ready = path;
        } else if (path != folder.reported) {
            folder.reported = path;
            Log::Error("[PersistentData] {0}", error);
        }
    }
    return path;
}

void PersistentData::SetPath(std::filesystem::path path) {
    DataFolder& folder = Folder();
    folder.overridePath = std::move(path);
    // The folder may have been removed since; check again.
    folder.ready.clear();
    folder.reported.clear();
}

}  // namespace Platform
