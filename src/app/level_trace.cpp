// The per-frame trace of a level and the run's summary.
#include "app/level_trace.h"

#include <fmt/format.h>

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "game/cars/car_comp.h"
#include "korvan/bridge/transform_comp.h"
#include "korvan/ecs/filter.h"
#include "korvan/grid/grid_comp.h"
#include "korvan/grid/grid_fall_comp.h"

namespace App {
namespace {

using Korvan::Ecs::Entity;

struct CarRow {
    int entity;
    Platform::Vector3 pos;
    float speed;
    float currentSpeed;
    std::optional<Platform::Vector2Int> cell;
    bool animating;
    bool parked;
};

// Which cell holds each entity, over every grid of the level.
std::unordered_map<int, Platform::Vector2Int> CellsByEntity(Korvan::Ecs::World& world) {
    std::unordered_map<int, Platform::Vector2Int> cells;
    world.Q().For<Korvan::Grid::GridComp>([&](Korvan::Grid::GridComp& grid) {
        if (!grid.gridContainer) return;
        const auto& container = *grid.gridContainer;
        const Platform::Vector2Int size = container.description.size;
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x) {
                Entity e = container.GetCell(x, y);
                if (!e.IsNull() && e.IsAlive()) cells[e.id.idx] = {x, y};
            }
    });
    return cells;
}

std::string Num(float value) {
    return fmt::format("{}", value);
}

}  // namespace

std::string TraceLine(Game::LevelController& level, int frame, float time) {
    Korvan::Ecs::World& world = *level.world;
    const auto cells = CellsByEntity(world);

    std::vector<CarRow> cars;
    world.Q().For<Game::CarComp, Korvan::Bridge::TransformComp>(
        [&](Entity e, Game::CarComp& car, Korvan::Bridge::TransformComp& t) {
            CarRow row{e.id.idx,      t.transform ? t.transform->position() : Platform::Vector3{},
                       car.speed,     0,
                       std::nullopt,  car.animationPlaying,
                       car.speed == 0};
            if (e.HasComponent<Korvan::Grid::GridFallComp>())
                row.currentSpeed = e.GetComponent<Korvan::Grid::GridFallComp>().speed;
            if (auto it = cells.find(e.id.idx); it != cells.end()) row.cell = it->second;
            cars.push_back(row);
        });
    std::sort(cars.begin(), cars.end(),
              [](const CarRow& a, const CarRow& b) { return a.entity < b.entity; });

    std::string line = fmt::format(R"({{"frame": {}, "time": {}, "state": "{}", "cars": [)", frame,
                                   Num(time), Game::GameStateName(level.levelState().state));
    for (size_t i = 0; i < cars.size(); ++i) {
        const CarRow& c = cars[i];
        std::string cell = c.cell ? fmt::format("[{}, {}]", c.cell->x, c.cell->y) : "null";
        line += fmt::format(
            R"({}{{"entity": {}, "pos": [{}, {}, {}], "speed": {}, "currentSpeed": {}, "cell": {}, "animating": {}, "parked": {}}})",
            i ? ", " : "", c.entity, Num(c.pos.x), Num(c.pos.y), Num(c.pos.z), Num(c.speed),
            Num(c.currentSpeed), cell, c.animating, c.parked);
    }
    line += "]}";
    return line;
}

int CarsLeft(Game::LevelController& level) {
    int n = 0;
    level.world->Q().For<Game::CarComp>([&](Game::CarComp& car) {
        if (car.speed > 0) ++n;
    });
    return n;
}

std::string SummaryLine(Game::LevelController* level, long frames) {
    if (!level)
        return fmt::format(R"({{"frames": {}, "state": null, "carsLeft": 0, "wavesLeft": 0}})",
                           frames);
    return fmt::format(R"({{"frames": {}, "state": "{}", "carsLeft": {}, "wavesLeft": {}}})",
                       frames, Game::GameStateName(level->levelState().state), CarsLeft(*level),
                       level->levelSettings().levelParts.size());
}

}  // namespace App
