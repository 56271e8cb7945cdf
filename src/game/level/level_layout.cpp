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

    // Moving cars enter at row 0 of their line and wait there until it is free: a car parked
    // in that cell keeps them out for good.
    const std::vector<Part>& waves = level.levelSettings.levelParts;
    auto reportBlockedEntrances = [&](size_t w) {
        std::set<int> reported;
        for (const SpeedCar& car : waves[w].speedCars) {
            const int line = car.spawnLinesPositiveSpeedX;
            if (parked.count({line - 1, 0}) && reported.insert(line).second)
                problems.push_back(fmt::format(
                    "wave {}: line {}'s parked car at row 0 keeps the wave's moving cars of line "
                    "{} off the road",
                    w + 1, line, line));
        }
    };
    if (!level.levelSettings.handMadeLevelDesign) {
        for (size_t w = 0; w < waves.size(); ++w) reportBlockedEntrances(w);
        return problems;
    }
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
        reportBlockedEntrances(w);
    }
    return problems;
}

}  // namespace Game
