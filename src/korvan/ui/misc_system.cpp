// Shown and hidden objects by UI state.
#include "korvan/ui/misc_system.h"

#include "korvan/ui/game_object_active_toggle_comp.h"
#include "korvan/ui/ui_state_comp.h"

namespace Korvan::UI {

// Switches the paired objects only on entities that carry UIStateChangedComp, so a pair keeps its
// visibility until its entity's state is marked as changed.
void MiscSystem::HandleStateChanges() {
    Q().Include<UIStateChangedComp>().For<UIStateComp, GameObjectActiveToggleComp>(
        [](UIStateComp& ui, GameObjectActiveToggleComp& toggle) {
            // Either reference may be empty; the other object still follows the state.
            if (Platform::GameObject* active = toggle.active.get())
                active->SetActive(ui.state == UIStateComp::ACTIVE_STATE);
            if (Platform::GameObject* inactive = toggle.inactive.get())
                inactive->SetActive(ui.state == UIStateComp::INACTIVE_STATE);
        });
}

}  // namespace Korvan::UI
