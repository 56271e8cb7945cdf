// Finding the game's data files (level files, fonts) wherever the program is started from.
// A relative path such as "assets/levels/level_01.json" is tried in the working folder first,
// then under each data root: $TRAFFIC_ASSETS's parent (TRAFFIC_ASSETS names the assets folder),
// the executable's folder, and the source tree above a build folder (build/<preset>/src).
#pragma once

#include <filesystem>
#include <string_view>

namespace Platform {

class AssetPath {
public:
    // The first existing candidate, or the path unchanged when none exists (so that the
    // error that follows names the path as it was given).
    static std::filesystem::path Resolve(const std::filesystem::path& path);
};

}  // namespace Platform
