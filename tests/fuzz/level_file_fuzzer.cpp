// Level files from arbitrary bytes: the loader refuses or accepts without crashing, within a
// bounded time, and whatever it accepts keeps its promises (everything on the board and within
// the limits), so the layout check can run over it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/level/level_file.h"
#include "game/level/level_layout.h"
#include "require.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Game::LevelFileResult result = Game::ParseLevelFile(text, "fuzz.json");
    // Exactly one of the two must hold: a level with an empty error, or no level and an error
    // text. Both or neither traps.
    Require(result.ok() != !result.error.empty());
    if (!result.ok()) {
        Require(result.error.starts_with("fuzz.json: "));
        return 0;
    }
    const Game::LevelFile& level = *result.level;
    const auto size2 = level.grid.size;
    Require(size2.x >= 1 && size2.x <= Game::kMaxGridLines);
    Require(size2.y >= 1 && size2.y <= Game::kMaxGridRows);
    // Running total: board cars here, then both car lists of each part, so the limit below binds
    // the sum and not each list alone.
    std::size_t cars = level.cars.size();
    for (const Game::LevelCar& car : level.cars) {
        Require(!level.grid.IsOutOfBounds(car.cell));
        Require(car.speed >= 0 && car.speed <= Game::kMaxSpeed);
    }
    const Game::LevelSettings& s = level.levelSettings;
    // The end may equal the row count, one past the last row index: with 10 rows, 0 to 10 passes
    // and 11 traps. An empty range, start equal to end, is accepted.
    Require(0 <= s.lazyLevelStart && s.lazyLevelStart <= s.lazyLevelEnd &&
            s.lazyLevelEnd <= size2.y);
    Require(s.levelParts.size() <= Game::kMaxLevelParts);
    for (const Game::Part& part : s.levelParts) {
        cars += part.zeroSpeedCars.size() + part.speedCars.size();
        // X counts from 1 but Y from 0: on a 3 by 10 grid, X runs 1 to 3 and Y 0 to 9.
        for (const Game::ZeroSpeedCar& car : part.zeroSpeedCars)
            Require(car.spawnLinesZeroSpeedX >= 1 && car.spawnLinesZeroSpeedX <= size2.x &&
                    car.spawnLinesZeroSpeedY >= 0 && car.spawnLinesZeroSpeedY < size2.y);
        // Zero speed is refused here, though a car placed on the board may have it.
        for (const Game::SpeedCar& car : part.speedCars)
            Require(car.spawnLinesPositiveSpeedX >= 1 && car.spawnLinesPositiveSpeedX <= size2.x &&
                    car.carSpeed > 0 && car.carSpeed <= Game::kMaxSpeed);
    }
    Require(cars <= static_cast<std::size_t>(Game::kMaxLevelCars));
    Require(level.markers.size() <= Game::kMaxMarkers);
    Require(level.timeLimit > 0 && level.timeLimit <= Game::kMaxTimeLimit);
    // Runs last, on a level whose bounds have just been checked; its findings are not examined,
    // only that it returns.
    Game::LayoutProblems(level);
    return 0;
}
