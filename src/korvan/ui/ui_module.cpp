// The module's component registrations.
#include "korvan/ui/ui_module.h"

#include "korvan/ecs/component_id_manager.h"
#include "korvan/ui/bar_currency_scroll_components.h"
#include "korvan/ui/button_comp.h"
#include "korvan/ui/game_object_active_toggle_comp.h"
#include "korvan/ui/image_comp.h"
#include "korvan/ui/popup_module.h"
#include "korvan/ui/spawner_button_comp.h"
#include "korvan/ui/text_comp.h"
#include "korvan/ui/toggle_button_comp.h"
#include "korvan/ui/ui_state_comp.h"

namespace Korvan::UI {

// Hands the UI component types to ComponentIdManager in one fixed sequence, eleven directly and
// the rest through two group functions called last. The one-frame markers, such as ClickedComp and
// UIStateChangedComp, are registered beside the lasting types they report on, because entities
// carry them as ordinary components too. A new UI component type needs a line here or in one of
// the two groups.
void RegisterComponents() {
    using Ecs::ComponentIdManager;
    ComponentIdManager::Register<ButtonComp>();
    ComponentIdManager::Register<ClickedComp>();
    ComponentIdManager::Register<ToggleButtonComp>();
    ComponentIdManager::Register<ToggleChangedComp>();
    ComponentIdManager::Register<UIStateComp>();
    ComponentIdManager::Register<UIStateChangedComp>();
    ComponentIdManager::Register<TextComp>();
    ComponentIdManager::Register<ImageComp>();
    ComponentIdManager::Register<ImageSpriteSwapperComp>();
    ComponentIdManager::Register<GameObjectActiveToggleComp>();
    ComponentIdManager::Register<SpawnerButtonComp>();
    RegisterPopupComponents();
    RegisterBarCurrencyAndScrollComponents();
}

}  // namespace Korvan::UI
