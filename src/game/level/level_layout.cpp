// Checks of a level's authored parked cars, wave by wave as they arrive.
#include "game/level/level_layout.h"

#include <fmt/format.h>

#include <set>
#include <utility>

namespace Game {

std::vector<std::string> LayoutProblems(const LevelFile& level) {
    std::vector<std::string> problems;
    const int lines = level.grid.size.x;
    std::set<std::pair<int, int>> parked;  // (column, row)
    for (const LevelCar& car : level.cars)
        if (car.speed == 0) parked.insert({car.cell.x, car.cell.y});

    std::set<int> fullRows;
    auto reportFullRows = [&] {
        for (const auto& [column, row] : parked) {
            int across = 0;
            for (int x = 0; x < lines; ++x) across += parked.count({x, row}) ? 1 : 0;
            if (across == lines && fullRows.insert(row).second)
                problems.push_back(
                    fmt::format("row {}: parked cars across every line; no car can pass", row));
        }
    };
    reportFullRows();

    const std::vector<Part>& waves = level.levelSettings.levelParts;
    if (!level.levelSettings.handMadeLevelDesign) return problems;
    for (size_t w = 0; w < waves.size(); ++w) {
        for (const ZeroSpeedCar& car : waves[w].zeroSpeedCars) {
            const int column = car.spawnLinesZeroSpeedX - 1;
            const int row = car.spawnLinesZeroSpeedY;
            // It drives up from row 0 and stops behind the first car in its way.
            for (int below = 0; below <= row; ++below)
                if (parked.count({column, below})) {
                    problems.push_back(fmt::format(
                        "wave {}: the parked car for line {} row {} stops below line {}'s parked "
                        "car at row {}",
                        w + 1, car.spawnLinesZeroSpeedX, row, car.spawnLinesZeroSpeedX, below));
                    break;
                }
        }
        for (const ZeroSpeedCar& car : waves[w].zeroSpeedCars)
            parked.insert({car.spawnLinesZeroSpeedX - 1, car.spawnLinesZeroSpeedY});
        reportFullRows();
    }
    return problems;
}

}  // namespace Game
