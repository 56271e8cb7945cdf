// GridLevelController: the controller of the grid-only demonstration scene, the level
// controller's little sibling. When its scene wakes it makes the world and system manager,
// binds the scene's objects, publishes the item templates and fills the board; every frame it
// runs grid fall, the demonstration's clicks, tweens and routines.
//
// The traffic game's shared records and its settings, HUD and level-end systems belong to the
// game, which the grid module does not see; the demonstration runs without them and has no
// pause.
//
//   // The grid demonstration's builder puts one beside the GridSerialized board:
//   controllerObject->AddScript<GridLevelController>()->prefabReferences = references;
#pragma once

#include <memory>
#include <vector>

#include "korvan/cheat/cheat_attribute.h"
#include "korvan/cheat/cheat_registrations.h"
#include "korvan/ecs/system_manager.h"
#include "korvan/ecs/world.h"
#include "korvan/grid/grid_prefab_references.h"
#include "platform/event/event.h"
#include "platform/input/key_code.h"
#include "platform/object/ref.h"
#include "platform/object/script.h"
#include "platform/reflect/reflect.h"

namespace Korvan::Grid {

class GridLevelController : public Platform::Script {
public:
    static constexpr int kWorldCapacity = 64;

    // The world lives until the controller goes; the system manager goes first.
    std::unique_ptr<Ecs::World> world;
    std::unique_ptr<Ecs::SystemManager> sm;
    // Set by the scene.
    Platform::Ref<GridPrefabReferences> prefabReferences;
    // Fixed physics steps since the last late phase.
    int fixedUpdateCounter = 0;

    ~GridLevelController() override;

    // Binds the scene objects that appeared since the last binding (development key L).
    void LoadGameObjectEntities();

protected:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void TearDown();

    Cheat::CheatRegistrations cheats_;

public:
    KORVAN_REFLECT(GridLevelController,
                   KORVAN_METHOD_ATTR(LoadGameObjectEntities,
                                      Cheat::CheatAttribute{{Platform::KeyCode::L}}));
};

}  // namespace Korvan::Grid
