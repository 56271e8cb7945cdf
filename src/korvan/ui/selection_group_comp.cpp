// A selection group starts with nothing selected.
#include "korvan/ui/selection_group_comp.h"

#include "korvan/ecs/world.h"
#include "korvan/ui/ui_state_comp.h"
#include "platform/log/log.h"

namespace Korvan::UI {

// Puts a group's buttons into the inactive state. Each gets a change marker even if it was
// inactive already, so whatever follows the marker also sees the starting state; a button without
// UIStateComp does not stop the rest.
void SelectionGroupComp::Init() const {
    for (const Ecs::Entity& button : buttons) {
        if (!button.HasComponent<UIStateComp>()) {
            Platform::Log::Error("SelectionGroupComp.Init: button {} has no UIStateComp",
                                 button.ToString());
            continue;
        }
        button.GetComponent<UIStateComp>().state = UIStateComp::INACTIVE_STATE;
        button.AddComponent(UIStateChangedComp{});
    }
}

}  // namespace Korvan::UI
