// Where a save object's type keeps its files and how many rotating copies it writes. A save
// type declares one as `static constexpr SaveSettingsAttribute saveSettings{...}`.
//
//   struct Progress : SerializedData<Progress> {
//       static constexpr SaveSettingsAttribute saveSettings{"progress", 3};   // three copies
//   };
#pragma once

#include <string_view>

namespace Korvan::Save {

struct SaveSettingsAttribute {
    // Folder name and file stem: <data>/KorvanGames/<fileName>/<fileName>_<idx>.data.
    std::string_view fileName;
    // Number of copies in the rotation, at least 1.
    int backupNumber = 1;
};

}  // namespace Korvan::Save
