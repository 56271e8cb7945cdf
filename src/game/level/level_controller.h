// LevelController: the one entry of a level's rules. When its scene wakes it makes the level's
// world and system manager, binds the scene's objects to entities, publishes the level's shared
// records (LevelState, PrefabReferences, LevelEvents, LevelSettings) and wakes the systems that
// need a start-up pass; then every frame it calls the systems in one fixed order. The engine
// calls no system directly.
//
// From outside (tools, headless runs, tests) the running level is found through RunningLevel
// (running_level.h).
#pragma once

#include <memory>
#include <vector>

#include "game/level/level_events.h"
#include "game/level/level_settings.h"
#include "game/level/level_state.h"
#include "game/level/prefab_references.h"
#include "korvan/cheat/cheat_attribute.h"
#include "korvan/cheat/cheat_registrations.h"
#include "korvan/ecs/system_manager.h"
#include "korvan/ecs/world.h"
#include "korvan/grid/grid_comp.h"
#include "platform/event/event.h"
#include "platform/input/key_code.h"
#include "platform/object/ref.h"
#include "platform/object/script.h"
#include "platform/reflect/reflect.h"

namespace Game {

class LevelController : public Platform::Script {
public:
    static constexpr int kWorldCapacity = 64;

    // The level's world lives until the controller goes; the system manager goes first.
    std::unique_ptr<Korvan::Ecs::World> world;
    std::unique_ptr<Korvan::Ecs::SystemManager> sm;
    // Set by the level scene.
    Platform::Ref<PrefabReferences> prefabReferences;
    // Fixed physics steps since the last late phase.
    int fixedUpdateCounter = 0;

    ~LevelController() override;

    // Binds the scene objects that appeared since the last binding (development key L).
    void LoadGameObjectEntities();

    LevelState& levelState() { return levelState_; }
    LevelEvents& levelEvents() { return levelEvents_; }
    // The settings holder's own record, or the controller's default one.
    LevelSettings& levelSettings() { return *levelSettings_; }

protected:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    // Undoes the cheat registrations and lets the bound objects go before the world does.
    void TearDown();

    LevelState levelState_;
    LevelEvents levelEvents_;
    // Used when the scene has no settings holder: no waves.
    LevelSettings defaultSettings_;
    LevelSettings* levelSettings_ = &defaultSettings_;
    Korvan::Cheat::CheatRegistrations cheats_;

public:
    KORVAN_REFLECT(LevelController,
                   KORVAN_METHOD_ATTR(LoadGameObjectEntities,
                                      Korvan::Cheat::CheatAttribute{{Platform::KeyCode::L}}));
};

}  // namespace Game
