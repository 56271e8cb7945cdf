// The level's start-up, its frame order and its late phase.
#include "game/level/level_controller.h"

#include "game/cars/acceleration_system.h"
#include "game/cars/car_system.h"
#include "game/cars/game_input_system.h"
#include "game/feedback/level_feedback.h"
#include "game/level/level_settings_mono.h"

#include "game/spawn/car_spawn_system.h"
#include "game/spawn/fake_road_system.h"
#include "game/tutorial/tutorial_system.h"
#include "game/ui/game_ui_system.h"
#include "game/ui/level_end_detection_system.h"
#include "game/ui/level_end_ui_system.h"
#include "game/ui/settings_system.h"
#include "korvan/bridge/game_object_entity.h"
#include "korvan/bridge/game_object_entity_creation.h"
#include "korvan/grid/grid_fall_system.h"
#include "korvan/lifetime/coroutine_system.h"
#include "korvan/lifetime/destroy_system.h"
#include "korvan/tween/tween_system.h"
#include "korvan/ui/ui_system.h"
#include "platform/log/log.h"
#include "platform/scene/find_objects.h"

namespace Game {
using Korvan::Bridge::GameObjectEntity;
using Korvan::Bridge::GameObjectEntityCreation;

// Builds the level's world and systems in Awake, runs them in Update and LateUpdate, and takes
// them down in TearDown. The world is given pointers to the level's records, not copies made here,
// so the controller must keep them alive as long as the world. TearDown is reached from OnDestroy
// and from this destructor; a second run finds null pointers and has nothing left to release.
LevelController::~LevelController() {
    TearDown();
}

void LevelController::LoadGameObjectEntities() {
    // Before Awake and after TearDown there is no world, and the call does nothing.
    if (world) GameObjectEntityCreation::BindNewGameObjectsToEntities(*world);
}

void LevelController::Awake() {
    world = std::make_unique<Korvan::Ecs::World>(kWorldCapacity);
    sm = std::make_unique<Korvan::Ecs::SystemManager>(*world);

    Platform::Log::Info("Number Of Entities: {0}", GameObjectEntity::spawnedEntities.size());
    GameObjectEntityCreation::BindNewGameObjectsToEntities(*world);

    cheats_.Add(Platform::Reflect(*this), false);
    cheats_.FollowSystems(*sm);

    if (LevelSettingsMono* holder = Platform::FindObjectOfType<LevelSettingsMono>())
        levelSettings_ = &holder->levelSettings;

    // Reset before its address is published, so the systems woken below start from a fresh state.
    levelState_ = LevelState{};
    world->Inject(&levelState_);
    world->Inject(prefabReferences.get());
    world->Inject(&levelEvents_);
    ConnectLevelFeedback(levelEvents_);
    // Passes the pointer's present value, so the search for the settings holder has to come first.
    world->Inject(levelSettings_);
    cheats_.Add(Platform::Reflect(levelState_), true);

    // Systems with a start-up pass, in this order:
    if (levelSettings().tutorial) sm->Get<TutorialSystem>().Awake();
    sm->Get<SettingsSystem>().UpdateSettingsButtons();
    sm->Get<CarSystem>().Awake();
    sm->Get<Korvan::Grid::GridFallSystem>().Awake();
    sm->Get<GameUISystem>().UpdateLevelNo();
    sm->Get<LevelEndDetectionSystem>().Awake();
}

void LevelController::Update() {
    // Copied ahead of the pause check, so it is current in paused frames too: two FixedUpdate
    // calls since the last LateUpdate give 2.
    levelState_.nFixedUpdateCall = fixedUpdateCounter;
    // These three run even while paused; a pause set during them stops the rest of this same
    // frame.
    sm->Get<SettingsSystem>().Update();
    sm->Get<Korvan::UI::UISystem>().Update();
    sm->Get<GameUISystem>().Update();

    if (levelState_.paused) return;

    // Before the game reads the finger: a waiting stage blanks it.
    if (levelSettings().tutorial) sm->Get<TutorialSystem>().Update();
    sm->Get<FakeRoadSystem>().Update();
    sm->Get<GameInputSystem>().Update();
    sm->Get<CarSystem>().Update();
    sm->Get<AccelerationSystem>().Update();
    sm->Get<Korvan::Grid::GridFallSystem>().Update();
    sm->Get<CarSpawnSystem>().Update();
    // Runs here ahead of the end detection, and again in LateUpdate, which has no pause check.
    sm->Get<Korvan::Misc::DestroySystem>().LateUpdate();
    sm->Get<LevelEndDetectionSystem>().Update();
    sm->Get<LevelEndUISystem>().Update();
    sm->Get<Korvan::Tween::TweenSystem>().Update();
    sm->Get<Korvan::Misc::CoroutineSystem>().Update();
}

void LevelController::FixedUpdate() {
    ++fixedUpdateCounter;
}

void LevelController::LateUpdate() {
    fixedUpdateCounter = 0;
    sm->Get<Korvan::UI::UISystem>().LateUpdate();
    sm->Get<Korvan::Misc::DestroySystem>().LateUpdate();
}

void LevelController::OnDestroy() {
    TearDown();
}

void LevelController::TearDown() {
    // The cheats were given this controller and the system manager, and the manager was built on
    // the world, so each goes before what it refers to. ForgetWorld needs the world still alive.
    cheats_.RemoveAll();
    sm.reset();
    if (world) GameObjectEntityCreation::ForgetWorld(*world);
    world.reset();
}

}  // namespace Game
