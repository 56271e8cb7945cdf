// The per-frame trace of a level and the run's summary.
#include "app/level_trace.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "app/trace_format.h"
#include "game/cars/car_comp.h"
#include "korvan/bridge/transform_comp.h"
#include "korvan/ecs/filter.h"
#include "korvan/grid/grid_comp.h"
#include "korvan/grid/grid_fall_comp.h"

namespace App {
namespace {

using Korvan::Ecs::Entity;

// Which cell holds each entity, over every grid of the level.
std::unordered_map<int, Platform::Vector2Int> CellsByEntity(Korvan::Ecs::World& world) {
    // Keyed by entity index. An entity held by several cells keeps the one visited last, as each
    // find overwrites the one before.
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

}  // namespace

std::string TraceLine(Game::LevelController& level, int frame, float time) {
    Korvan::Ecs::World& world = *level.world;
    // Built once per line, so that each car below needs one lookup instead of a scan of the grids.
    const auto cells = CellsByEntity(world);

    std::vector<TraceCar> cars;
    world.Q().For<Game::CarComp, Korvan::Bridge::TransformComp>(
        [&](Entity e, Game::CarComp& car, Korvan::Bridge::TransformComp& t) {
            TraceCar row;
            row.entity = e.id.idx;
            if (t.transform) row.pos = t.transform->position();
            row.speed = car.speed;
            row.animating = car.animationPlaying;
            // Parked depends on the car's own speed, not on its fall speed: a car with speed 3
            // whose GridFallComp reads 0 is held up, not parked.
            row.parked = car.speed == 0;
            // Without a GridFallComp, currentSpeed keeps TraceCar's default, as cell does below
            // for a car that no grid holds.
            if (e.HasComponent<Korvan::Grid::GridFallComp>())
                row.currentSpeed = e.GetComponent<Korvan::Grid::GridFallComp>().speed;
            if (auto it = cells.find(e.id.idx); it != cells.end()) row.cell = it->second;
            cars.push_back(row);
        });
    // Ordering by entity index makes the line independent of the order in which the query visits
    // the cars, which two matching traces need.
    std::sort(cars.begin(), cars.end(),
              [](const TraceCar& a, const TraceCar& b) { return a.entity < b.entity; });
    return FormatTraceLine(frame, time, Game::GameStateName(level.levelState().state), cars);
}

// Parked cars, with speed 0, do not count: speeds 0, 2 and 3 give 2.
int CarsLeft(Game::LevelController& level) {
    int n = 0;
    level.world->Q().For<Game::CarComp>([&](Game::CarComp& car) {
        if (car.speed > 0) ++n;
    });
    return n;
}

// A null level is accepted: the summary then has the frame count, no state, and zero for both
// figures.
std::string SummaryLine(Game::LevelController* level, long frames) {
    if (!level) return FormatSummaryLine(frames, std::nullopt, 0, 0);
    return FormatSummaryLine(frames, Game::GameStateName(level->levelState().state),
                             CarsLeft(*level), level->levelSettings().levelParts.size());
}

}  // namespace App
