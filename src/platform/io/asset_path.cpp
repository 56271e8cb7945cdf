// Data roots for relative asset paths.
#include "platform/io/asset_path.h"

#include <cstdlib>
#include <system_error>
#include <vector>

namespace Platform {
namespace {

std::filesystem::path ExecutableFolder() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe.parent_path();
}

std::vector<std::filesystem::path> DataRoots() {
    std::vector<std::filesystem::path> roots;
    if (const char* assets = std::getenv("TRAFFIC_ASSETS"); assets && *assets)
        roots.push_back(std::filesystem::path(assets).parent_path());
    if (std::filesystem::path exe = ExecutableFolder(); !exe.empty()) {
        roots.push_back(exe);
        // build/<preset>/src/traffic or build/<preset>/tests/<binary>
        roots.push_back(exe.parent_path().parent_path().parent_path());
    }
    return roots;
}

bool IsFile(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

std::filesystem::path AssetPath::Resolve(const std::filesystem::path& path) {
    if (path.empty() || path.is_absolute() || IsFile(path)) return path;
    for (const std::filesystem::path& root : DataRoots())
        if (IsFile(root / path)) return root / path;
    return path;
}

}  // namespace Platform
