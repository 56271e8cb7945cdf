// Finding the game's data files (level files, fonts) wherever the program is started from.
// A relative path such as "assets/levels/level_01.json" is tried in the working folder first,
// then in each data folder (each one holds what "assets/" holds: levels/, fonts/):
//   1. $TRAFFIC_ASSETS;
//   2. an installed program's own data: <prefix>/share/traffic beside <prefix>/bin/traffic;
//      an installed program looks no further, so it never picks up a source tree;
//   3. otherwise the build's data: the files it makes (the font) and the source tree's assets/,
//      both fixed when the build was configured, so any build folder finds them.
// Other relative paths (tests/fixtures/...) are tried in the folder above each data folder:
// the source tree, for one.
//
//   const std::filesystem::path file = AssetPath::Resolve("assets/levels/level_01.json");
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace Platform {

class AssetPath {
public:
    // The first existing candidate, or the path unchanged when none exists (so that the
    // error that follows names the path as it was given).
    static std::filesystem::path Resolve(const std::filesystem::path& path);

    // The data folders, in the order they are searched.
    static std::vector<std::filesystem::path> DataFolders();

    // Where an installed program keeps its data, relative to the installation prefix.
    static constexpr std::string_view kInstalledDataFolder = "share/traffic";
};

}  // namespace Platform
