// Parked-car layouts a player could never get through, found before anyone plays them.
#include "game/level/level_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Game {
namespace {

// A 3-line road with the given cars and hand-made waves.
LevelFile Level(const std::string& cars, const std::string& waves) {
    // Both arguments are the insides of JSON arrays: objects joined by commas, or an empty string
    // for an empty array. The board has 3 lines and 12 rows.
    const std::string text = R"({"grid": {"size": [3, 12], "cellSize": [2, 2]},
        "levelSettings": {"handMadeLevelDesign": true, "levelParts": [)" +
                             waves + R"(]}, "cars": [)" + cars + "]}";
    LevelFileResult result = ParseLevelFile(text, "layout.json");
    // A non-fatal check, because GoogleTest's ASSERT macros need a function returning void. A
    // failed parse is reported here, and the empty level returned below avoids reading a missing
    // one.
    EXPECT_TRUE(result.ok()) << result.error;
    return result.ok() ? *result.level : LevelFile{};
}

// A wave of one parked car and one moving car (in line 1 unless told).
std::string Parked(int line, int row, int movingLine = 1) {
    // Wave lines count from 1 but a car's cell counts from 0, while rows count from 0 in both:
    // Parked(1, 6) shares its line with a car at cell [0, 3].
    return R"({"zeroSpeedCars": [{"spawnLinesZeroSpeedX": )" + std::to_string(line) +
           R"(, "spawnLinesZeroSpeedY": )" + std::to_string(row) +
           R"(}], "speedCars": [{"spawnLinesPositiveSpeedX": )" + std::to_string(movingLine) +
           R"(, "carSpeed": 5}]})";
}

TEST(LevelLayout, FindsParkedCarsThatCannotArriveAndRowsNoCarCanPass) {
    struct Case {
        const char* what;
        std::string cars, waves;
        // The exact messages in order; empty means the layout must be accepted.
        std::vector<std::string> problems;
    };
    // Wave order matters: cars drive in from row 0, so one bound for row 9 is stopped by a car
    // already parked at row 4, while parking at 9 first leaves row 4 reachable. In the full-row
    // case cells 0 and 2 are taken, and Parked(2, 5) fills cell 1 between them.
    const std::vector<Case> cases = {
        {"later parked car above an earlier one in its line",
         "",
         Parked(2, 4) + "," + Parked(2, 9),
         {"wave 2: the parked car for line 2 row 9 stops below line 2's parked car at row 4"}},
        {"later parked car below an earlier one", "", Parked(2, 9) + "," + Parked(2, 4), {}},
        {"a car on the road from the start in the way",
         R"({"cell": [0, 3], "speed": 0})",
         Parked(1, 6),
         {"wave 1: the parked car for line 1 row 6 stops below line 1's parked car at row 3"}},
        {"moving cars are not in the way", R"({"cell": [0, 3], "speed": 6})", Parked(1, 6), {}},
        {"a row full across every line once a wave parks",
         R"({"cell": [0, 5], "speed": 0}, {"cell": [2, 5], "speed": 0})",
         Parked(2, 5),
         {"row 5: parked cars across every line; no car can pass"}},
        {"the wave's own parked car in row 0 of its moving car's line",
         "",
         Parked(2, 0, 2),
         {"wave 1: line 2's parked car at row 0 keeps the wave's moving cars of line 2 off the "
          "road"}},
        {"an earlier wave's parked car in row 0",
         "",
         Parked(3, 0, 1) + "," + Parked(1, 5, 3),
         {"wave 2: line 3's parked car at row 0 keeps the wave's moving cars of line 3 off the "
          "road"}},
        {"a car on the road from the start in row 0",
         R"({"cell": [0, 0], "speed": 0})",
         Parked(2, 4),
         {"wave 1: line 1's parked car at row 0 keeps the wave's moving cars of line 1 off the "
          "road"}},
        {"a parked car in row 0 of another line", "", Parked(2, 0, 1), {}},
        {"a row with a gap",
         R"({"cell": [0, 5], "speed": 0}, {"cell": [2, 5], "speed": 0})",
         Parked(2, 6),
         {}},
    };
    // Whole lists are compared, so an extra or reordered message fails too.
    for (const Case& c : cases)
        EXPECT_EQ(LayoutProblems(Level(c.cars, c.waves)), c.problems) << c.what;
}

}  // namespace
}  // namespace Game
