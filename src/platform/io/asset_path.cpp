// Data folders for relative asset paths.
#include "platform/io/asset_path.h"

#include <cstdlib>
#include <system_error>

namespace Platform {
namespace {

namespace fs = std::filesystem;

// Reads the link Linux keeps to the running program, so the result does not depend on the working
// folder. A failed read gives an empty path, which InstalledDataFolder takes as "not installed".
fs::path ExecutableFolder() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe.parent_path();
}

bool IsFolder(const fs::path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool IsFile(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

// <prefix>/share/traffic when this program runs as <prefix>/bin/traffic of an installation.
fs::path InstalledDataFolder() {
    const fs::path exe = ExecutableFolder();
    // Here exe is the folder holding the program: /usr/bin/traffic gives /usr/bin, whose last part
    // is "bin", so the data is looked for in /usr/share/traffic.
    if (exe.empty() || exe.filename() != "bin") return {};
    const fs::path data = exe.parent_path() / AssetPath::kInstalledDataFolder;
    return IsFolder(data) ? data : fs::path();
}

// "assets/levels/x.json" -> "levels/x.json"; empty for paths outside assets/.
fs::path InsideAssets(const fs::path& path) {
    auto part = path.begin();
    if (part == path.end() || *part != "assets") return {};
    fs::path rest;
    for (++part; part != path.end(); ++part) rest /= *part;
    return rest;
}

}  // namespace

std::vector<fs::path> AssetPath::DataFolders() {
    std::vector<fs::path> folders;
    if (const char* assets = std::getenv("TRAFFIC_ASSETS"); assets && *assets)
        folders.emplace_back(assets);
    if (fs::path installed = InstalledDataFolder(); !installed.empty()) {
        folders.push_back(installed);
        return folders;
    }
#if defined(TRAFFIC_BUILD_ASSETS) && defined(TRAFFIC_SOURCE_ASSETS)
    folders.emplace_back(TRAFFIC_BUILD_ASSETS);
    folders.emplace_back(TRAFFIC_SOURCE_ASSETS);
#endif
    return folders;
}

fs::path AssetPath::Resolve(const fs::path& path) {
    // Only regular files count as found, so a path to a folder comes back unchanged unless a data
    // folder holds a file of that name.
    if (path.empty() || path.is_absolute() || IsFile(path)) return path;
    const fs::path inside = InsideAssets(path);
    for (const fs::path& folder : DataFolders()) {
        // With the folder /src/assets, "assets/levels/x.json" becomes /src/assets/levels/x.json,
        // while "tests/a.json" becomes /src/tests/a.json.
        const fs::path candidate = inside.empty() ? folder.parent_path() / path : folder / inside;
        if (IsFile(candidate)) return candidate;
    }
    return path;
}

}  // namespace Platform
