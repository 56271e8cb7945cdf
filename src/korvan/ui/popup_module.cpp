// The popup and selection group registrations.
#include "korvan/ui/popup_module.h"

#include "korvan/ecs/component_id_manager.h"
#include "korvan/ui/popup_animation_comp.h"
#include "korvan/ui/popup_comp.h"
#include "korvan/ui/selection_group_comp.h"

namespace Korvan::UI {

// Makes the popup and selection group components known, then resets the popup stack; call it
// before any popup exists, because the reset zeroes the count of those alive.
void RegisterPopupComponents() {
    using Ecs::ComponentIdManager;
    ComponentIdManager::Register<PopupComp>();
    ComponentIdManager::Register<PopupAnimationComp>();
    ComponentIdManager::Register<SelectionGroupComp>();
    PopupComp::Init();
}

}  // namespace Korvan::UI
