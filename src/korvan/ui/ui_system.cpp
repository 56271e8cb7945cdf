// The UI frame: spawner clicks, state reactions, end-of-frame marker removal.
#include "korvan/ui/ui_system.h"

#include "korvan/bridge/game_object_entity_creation.h"
#include "korvan/ui/bar_ui_system.h"
#include "korvan/ui/button_comp.h"
#include "korvan/ui/currency_ui_system.h"
#include "korvan/ui/image_system.h"
#include "korvan/ui/misc_system.h"
#include "korvan/ui/popup_ui_system.h"
#include "korvan/ui/selection_group_system.h"
#include "korvan/ui/spawner_button_comp.h"
#include "korvan/ui/toggle_button_comp.h"
#include "korvan/ui/ui_state_comp.h"

namespace Korvan::UI {

void UISystem::Update() {
    // Instantiated after the iteration: binding the new objects changes archetypes.
    spawns_.clear();
    Q().Include<ClickedComp>().For<SpawnerButtonComp>(
        [this](SpawnerButtonComp& spawner) { spawns_.push_back(spawner.entityPrefab); });
    for (const Platform::Template& prefab : spawns_)
        Bridge::GameObjectEntityCreation::Instantiate(world(), prefab);
    spawns_.clear();

    // Popups, bars, currency flights and selection groups take their turn here, in that order.
    Get<PopupUISystem>().Update();
    Get<BarUISystem>().Update();
    Get<CurrencyUISystem>().Update();
    Get<SelectionGroupSystem>().Update();
    HandleUIStateChanges();
}

void UISystem::HandleUIStateChanges() {
    // Popups react first.
    Get<PopupUISystem>().HandleUIStateChanges();
    Get<ImageSystem>().HandleUIStateChanges();
    Get<MiscSystem>().HandleStateChanges();
}

void UISystem::LateUpdate() {
    Q().Include<UIStateChangedComp>().RemoveComponentAll<UIStateChangedComp>();
    Q().Include<ClickedComp>().RemoveComponentAll<ClickedComp>();
    Q().Include<ToggleChangedComp>().RemoveComponentAll<ToggleChangedComp>();
}

}  // namespace Korvan::UI
