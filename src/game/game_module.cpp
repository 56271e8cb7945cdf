// The game's component registrations, one line per type; the order fixes the ids.
#include "game/game_module.h"

#include "game/cars/car_comp.h"
#include "game/cars/change_line.h"
#include "game/cars/faster.h"
#include "game/cars/new_zero_car_comp.h"
#include "game/cars/slow_down.h"
#include "game/level/cube_comp.h"
#include "game/spawn/fake_road_comp.h"
#include "game/ui/game_ui_comp.h"
#include "game/ui/level_end_buttons.h"

#include "game/ui/settings_ui_comp.h"
#include "korvan/ecs/component_id_manager.h"

namespace Game {

// Hands the game's component types one after another to the framework's id manager, so a line's
// place here decides its type's id. A new type belongs at the end: a line inserted, removed or
// moved higher up shifts the ids of the types below it, and anything that relies on the old
// numbers no longer matches.
void RegisterComponents() {
    using Korvan::Ecs::ComponentIdManager;
    ComponentIdManager::Register<CarComp>();
    ComponentIdManager::Register<NewZeroCarComp>();
    ComponentIdManager::Register<ChangeLine>();
    ComponentIdManager::Register<SlowDown>();
    ComponentIdManager::Register<Faster>();
    ComponentIdManager::Register<FakeRoadComp>();
    ComponentIdManager::Register<GameUIComp>();
    ComponentIdManager::Register<SettingsUIComp>();
    ComponentIdManager::Register<ContinueButtonComp>();
    ComponentIdManager::Register<RestartButtonComp>();
    ComponentIdManager::Register<CubeComp>();
}

}  // namespace Game
