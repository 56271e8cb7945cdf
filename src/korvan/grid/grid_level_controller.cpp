// The grid demonstration's start-up, frame and late phase.
#include "korvan/grid/grid_level_controller.h"

#include "korvan/bridge/game_object_entity.h"
#include "korvan/bridge/game_object_entity_creation.h"
#include "korvan/grid/grid_fall_example_system.h"
#include "korvan/grid/grid_fall_system.h"
#include "korvan/lifetime/coroutine_system.h"
#include "korvan/tween/tween_system.h"
#include "platform/log/log.h"

namespace Korvan::Grid {

using Bridge::GameObjectEntity;
using Bridge::GameObjectEntityCreation;

// Runs a small world through its life. Awake creates the world, builds the system manager on it,
// binds the scene's objects to entities and wakes the example system; Update then steps four
// systems in a fixed order. TearDown is reached from both OnDestroy and the destructor, so it has
// to work a second time on null pointers.
GridLevelController::~GridLevelController() {
    TearDown();
}

void GridLevelController::LoadGameObjectEntities() {
    // Before Awake and after teardown there is no world, and the call does nothing.
    if (world) GameObjectEntityCreation::BindNewGameObjectsToEntities(*world);
}

void GridLevelController::Awake() {
    world = std::make_unique<Ecs::World>(kWorldCapacity);
    sm = std::make_unique<Ecs::SystemManager>(*world);

    Platform::Log::Info("Number Of Entities: {0}", GameObjectEntity::spawnedEntities.size());
    GameObjectEntityCreation::BindNewGameObjectsToEntities(*world);

    // Comes before the example system's Awake, so the template references are already in the world
    // when that runs.
    world->Inject(prefabReferences.get());
    sm->Get<GridFallExampleSystem>().Awake();

    cheats_.Add(Platform::Reflect(*this), false);
    cheats_.FollowSystems(*sm);
}

void GridLevelController::Update() {
    // The game's settings and HUD would update here, then the pause gate; the demonstration has
    // neither.
    sm->Get<GridFallSystem>().Update();
    sm->Get<GridFallExampleSystem>().Update();
    // The game's end screens would update here.
    sm->Get<Tween::TweenSystem>().Update();
    sm->Get<Misc::CoroutineSystem>().Update();
}

void GridLevelController::FixedUpdate() {
    ++fixedUpdateCounter;
}

void GridLevelController::LateUpdate() {
    fixedUpdateCounter = 0;
}

void GridLevelController::OnDestroy() {
    TearDown();
}

void GridLevelController::TearDown() {
    cheats_.RemoveAll();
    // The manager was built on a reference to the world, so it is destroyed first; ForgetWorld
    // also takes the world, so it must come before the reset below.
    sm.reset();
    if (world) GameObjectEntityCreation::ForgetWorld(*world);
    world.reset();
}

}  // namespace Korvan::Grid
