// Level files: one level as JSON (assets/levels/*.json). The loader checks the whole file and
// either returns the level or refuses it with one message naming the file, the field and the
// problem; it never throws.
//
//   {
//     "note": "what the level asks of the player",             for designers; not shown
//     "grid": { "size": [4, 12], "cellSize": [2, 2] },           required
//     "levelSettings": { "handMadeLevelDesign": true, ...,       the LevelSettings fields
//                        "levelParts": [ { "zeroSpeedCars": [ { "spawnLinesZeroSpeedX": 1,
//                                                               "spawnLinesZeroSpeedY": 4 } ],
//                                          "speedCars": [ { "spawnLinesPositiveSpeedX": 2,
//                                                           "carSpeed": 8 } ] } ] },
//     "cars": [ { "cell": [0, 0], "speed": 10, "movingCar": true, "tag": "first" } ],
//     "markers": [ { "tag": "swipe_1", "position": [0, 0, 6] } ],
//     "timeLimit": 60
//   }
//
// Every key but "grid" may be left out and takes its record's default. A car's "movingCar"
// defaults to whether its speed is above 0; a speed of 0 is a parked car.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/level/level_settings.h"
#include "korvan/grid/grid_description.h"
#include "platform/math/vector2_int.h"
#include "platform/math/vector3.h"

namespace Game {

// A car standing on the road when the level starts.
struct LevelCar {
    Platform::Vector2Int cell;
    // Nominal speed; 0 for a parked car.
    float speed = 0;
    bool movingCar = false;
    // A tag name for lookups (the tutorial's targets); empty for none.
    std::string tag;
};

// A tagged empty object: an anchor the tutorial points at.
struct LevelMarker {
    std::string tag;
    Platform::Vector3 position;
};

struct LevelFile {
    // Where it was read from, as given.
    std::string path;
    // The designer's words on what the level asks of the player.
    std::string note;
    Korvan::Grid::GridDescription grid;
    LevelSettings levelSettings;
    std::vector<LevelCar> cars;
    std::vector<LevelMarker> markers;
    // Seconds.
    float timeLimit = 120;
};

// What a level file may ask for. A phone plays a few lines and a few dozen rows; the limits
// leave room for generated stress boards while keeping a hostile file from freezing the game
// (every frame walks the board, every car is a scene object).
inline constexpr int kMaxGridLines = 128;
inline constexpr int kMaxGridRows = 1024;
inline constexpr float kMaxCellSize = 100;
// Cars on the road at the start and every wave's parked and moving cars, all together.
inline constexpr int kMaxLevelCars = 32768;
inline constexpr std::size_t kMaxLevelParts = 1000;
inline constexpr std::size_t kMaxMarkers = 1000;
// World units per second, for a car's speed and the road's scrolling (either way).
inline constexpr float kMaxSpeed = 1000;
// Either way, for the speed label's carMinSpeed and carSpeedMultiplier.
inline constexpr float kMaxLabelNumber = 1000000;
// Either way, for every coordinate of a marker.
inline constexpr float kMaxMarkerCoordinate = 100000;
inline constexpr float kMaxTimeLimit = 3600;
// Bytes of one level file.
inline constexpr std::size_t kMaxLevelFileBytes = 16 * 1024 * 1024;

struct LevelFileResult {
    std::optional<LevelFile> level;
    // "<file>: <field>: <problem>" when refused.
    std::string error;
    bool ok() const { return level.has_value(); }
};

// Reads and checks the file.
LevelFileResult LoadLevelFile(const std::filesystem::path& path);
// The file's text as LoadLevelFile reads it (found through the asset path, regular files only,
// at most kMaxLevelFileBytes); none, with the refusal in `error`, when it cannot be read.
std::optional<std::string> ReadLevelFileText(const std::filesystem::path& path, std::string& error);
// Checks text read from `fileName` (used in the message only).
LevelFileResult ParseLevelFile(std::string_view text, const std::string& fileName);

}  // namespace Game
