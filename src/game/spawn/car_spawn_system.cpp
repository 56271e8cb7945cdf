// When waves start, and the wave routines that bring in their cars.
#include "game/spawn/car_spawn_system.h"

#include <utility>

#include "game/cars/car_comp.h"
#include "game/cars/car_system.h"
#include "game/cars/new_zero_car_comp.h"
#include "game/level/level_events.h"
#include "game/level/level_settings.h"
#include "game/level/prefab_references.h"
#include "korvan/bridge/game_object_entity_creation.h"
#include "korvan/ecs/filter.h"
#include "korvan/grid/grid_comp.h"
#include "korvan/grid/grid_fall_comp.h"
#include "korvan/lifetime/entity_coroutine_extensions.h"
#include "platform/log/log.h"
#include "platform/math/quaternion.h"
#include "platform/random/random.h"
#include "platform/time/time.h"
#include "platform/ui/text_label_3d.h"

namespace Game {

using Korvan::Ecs::Entity;
using Korvan::Grid::GridComp;

// Waits until the road is clear of moving cars, then runs a coroutine that turns the front wave
// into cars. generate says a wave may start and onGanerate that one is running; Update raises
// both, and RunWave lowers the second when it ends. Both wave styles share RunWave, which queues
// cars and calls SpawnPending once a frame until the queue is empty. SpawnPending creates them
// through SpawnCar, which occupies the first-row cell, so later cars in the same pass already find
// it taken.
void CarSpawnSystem::Update() {
    int movingCars = 0;
    // Parked cars are given speed 10 too, but carry NewZeroCarComp from SpawnPending; while they
    // have it they don't hold back the next wave.
    Q().Exclude<NewZeroCarComp>().For<CarComp>([&](CarComp& car) {
        if (car.speed > 0) ++movingCars;
    });
    // Stays true through the early returns below, so a wave starts at the first update that finds
    // settings, a wave and a style.
    if (!generate && movingCars == 0 && !onGanerate) generate = true;

    const LevelSettings* settings = GetInjection<LevelSettings>();
    if (settings == nullptr || settings->levelParts.empty()) return;
    if (!generate) return;
    if (settings->handMadeLevelDesign) {
        // Keeps generate from being raised again during the parked phase and the delay, when the
        // road may hold no counted car.
        onGanerate = true;
        Korvan::Misc::StartCoroutine(*this, GenerateNewCarRoutine());
    } else if (settings->lazyLevelDesign) {
        onGanerate = true;
        Korvan::Misc::StartCoroutine(*this, LazyCarSpawn());
    } else {
        // Neither style: nothing spawns, and the waves stay.
        return;
    }
    generate = false;
}

Platform::Enumerator CarSpawnSystem::GenerateNewCarRoutine() {
    return RunWave(false);
}

Platform::Enumerator CarSpawnSystem::LazyCarSpawn() {
    return RunWave(true);
}

Platform::Enumerator CarSpawnSystem::RunWave(bool lazy) {
    LevelSettings* settings = GetInjection<LevelSettings>();
    if (settings == nullptr || settings->levelParts.empty()) {
        // Update raised this flag; left up, it would block the next wave.
        onGanerate = false;
        co_return;
    }
    // A copy, so the wave stays whole across the yields whatever happens to the list meanwhile.
    const Part wave = settings->levelParts.front();
    std::vector<PendingCar> pending;
    if (LevelEvents* events = GetInjection<LevelEvents>()) events->onWaveStarted.Invoke();

    if (lazy) {
        spawnIdx.clear();
        Q().Include<GridComp>().For([&](Entity grid) { ChooseLazyParking(grid, pending); });
    } else {
        for (const ZeroSpeedCar& car : wave.zeroSpeedCars)
            Q().Include<GridComp>().For([&](Entity grid) {
                pending.push_back({grid, car.spawnLinesZeroSpeedX - 1, kParkedCarSpeed, true,
                                   car.spawnLinesZeroSpeedX, car.spawnLinesZeroSpeedY});
            });
    }
    SpawnPending(pending);
    while (!pending.empty()) {
        co_yield nullptr;
        SpawnPending(pending);
    }

    // This frame's time comes off first, and zero still counts as waiting. At a steady 0.25 s a
    // frame the counter runs 0.75, 0.5, 0.25, 0, -0.25, so the moving cars come five frames later.
    float counter = kMovingCarsDelay - Platform::Time::deltaTime();
    co_yield nullptr;
    while (counter >= 0) {
        counter -= Platform::Time::deltaTime();
        co_yield nullptr;
    }

    for (const SpeedCar& car : wave.speedCars)
        Q().Include<GridComp>().For([&](Entity grid) {
            // Not parked, so no NewZeroCarComp is added: Update counts these cars while their
            // speed is above 0, and the next wave waits for them.
            pending.push_back({grid, car.spawnLinesPositiveSpeedX - 1, car.carSpeed, false, 0, 0});
        });
    SpawnPending(pending);
    while (!pending.empty()) {
        co_yield nullptr;
        SpawnPending(pending);
    }

    // Removed before the flag drops, so the next wave to start is the following one. The list is
    // checked again because it may have been emptied during the yields.
    if (!settings->levelParts.empty()) settings->levelParts.erase(settings->levelParts.begin());
    onGanerate = false;
    co_yield nullptr;
}

void CarSpawnSystem::ChooseLazyParking(Entity gridEntity, std::vector<PendingCar>& pending) {
    const LevelSettings* settings = GetInjection<LevelSettings>();
    const GridComp& grid = gridEntity.GetComponent<GridComp>();
    const int start = settings->lazyLevelStart;
    const int end = settings->lazyLevelEnd;
    const Platform::Vector2Int size = grid.description().size;

    // Rows with at least two free cells within [start, end].
    for (int y = 0; y < size.y; ++y) {
        int count = 0;
        for (int x = 0; x < size.x; ++x)
            if (start <= y && y <= end && grid.IsEmpty(x, y)) ++count;
        // A row with exactly two free cells still has one open after a car parks there.
        if (count >= 2) spawnIdx.push_back(y);
    }

    // Lines free over [start, end), each parked at a candidate row not used yet. Rows beyond
    // the board hold no car.
    if (start >= end) return;
    for (int x = 0; x < size.x; ++x) {
        bool free = true;
        for (int y = start; y < end && free; ++y)
            if (y >= 0 && y < size.y && !grid.IsEmpty(x, y)) free = false;
        if (!free || spawnIdx.empty()) continue;
        // Each row drawn is erased, so its entry serves one car. Columns are served from the left:
        // with three candidate rows and five free columns, the first three get cars.
        const int i = Platform::Random::Range(0, static_cast<int>(spawnIdx.size()));
        pending.push_back({gridEntity, x, kParkedCarSpeed, true, x + 1, spawnIdx[i]});
        spawnIdx.erase(spawnIdx.begin() + i);
    }
}

void CarSpawnSystem::SpawnPending(std::vector<PendingCar>& pending) {
    const PrefabReferences* references = GetInjection<PrefabReferences>();
    // Waiting cars are packed to the front in place. kept never passes i, so no unread entry is
    // overwritten and the order holds: if only the second of three must wait, it moves to slot 0
    // and the list shrinks to one.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < pending.size(); ++i) {
        const PendingCar car = pending[i];
        // The grid may have gone while the car waited; dropping the car lets the wave finish.
        if (!car.grid.IsAlive() || !car.grid.HasComponent<GridComp>()) continue;
        GridComp& grid = car.grid.GetComponent<GridComp>();
        if (grid.description().IsOutOfBounds(car.column, 0)) {
            Platform::Log::Error("Car spawning: line {} lies outside the grid; the car is left out",
                                 car.column + 1);
            continue;
        }
        // Taken by a car that has not moved on yet: wait for it.
        if (!grid.IsEmpty(car.column, 0)) {
            pending[kept++] = car;
            continue;
        }
        // Dropped, not kept: without prefabs a kept car would hold RunWave in its waiting loop.
        if (references == nullptr) continue;
        const Entity spawned =
            SpawnCar(car.grid, car.parked ? references->carPrefab : references->movingCarPrefab,
                     car.column, car.speed);
        if (car.parked && !spawned.IsNull())
            spawned.AddComponent(NewZeroCarComp{false, {}, car.targetX, car.targetY});
    }
    pending.resize(kept);
}

Entity CarSpawnSystem::SpawnCar(Entity gridEntity, const Platform::Template& car, int column,
                                float speed) {
    const Platform::Vector3 position =
        gridEntity.GetComponent<GridComp>().GridPosToWorldPos(column, 0);
    const Entity spawned = Korvan::Bridge::GameObjectEntityCreation::Instantiate(
        world(), car, position, Platform::Quaternion::identity());
    // Returns before the cell is set, so a failed car doesn't block its line; SpawnPending doesn't
    // queue it again.
    if (spawned.IsNull() || !spawned.HasComponent<CarComp>()) {
        Platform::Log::Error("Car spawning: the template \"{}\" made no car", car.name());
        return Entity::Null;
    }
    const LevelSettings* settings = GetInjection<LevelSettings>();
    CarComp& comp = spawned.GetComponent<CarComp>();
    comp.speed = speed;
    if (Platform::TextLabel3D* label = comp.text.get())
        label->SetText(FloatLabelText(
            settings ? SpeedLabelValue(settings->carMinSpeed, settings->carSpeedMultiplier, speed)
                     : speed));
    if (spawned.HasComponent<Korvan::Grid::GridFallComp>())
        spawned.GetComponent<Korvan::Grid::GridFallComp>().speed = speed;
    // Marks the cell as taken at once, which makes a second car for the same line wait in
    // SpawnPending.
    gridEntity.GetComponent<GridComp>().SetCell(spawned, {column, 0});
    return spawned;
}

}  // namespace Game
