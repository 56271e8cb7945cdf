// The folder where the game keeps what must survive between runs (the save store's files).
//
//   PersistentData::SetPath(options.dataDir);               // --data-dir; else DefaultPath()
//   std::filesystem::path saves = PersistentData::Path() / "KorvanGames";
#pragma once

#include <filesystem>

namespace Platform {

class PersistentData {
public:
    // $XDG_DATA_HOME/traffic, else $HOME/.local/share/traffic, else ./traffic-data, unless
    // SetPath chose another. Created when missing; a failure is logged, not thrown.
    static std::filesystem::path Path();
    // Overrides the default (the --data-dir flag, tests); an empty path restores it.
    static void SetPath(std::filesystem::path path);
    static std::filesystem::path DefaultPath();
};

}  // namespace Platform
