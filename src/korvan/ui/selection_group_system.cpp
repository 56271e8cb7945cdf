// Selecting within a group.
#include "korvan/ui/selection_group_system.h"

#include <cstddef>

#include "korvan/ui/button_comp.h"
#include "korvan/ui/selection_group_comp.h"
#include "korvan/ui/ui_state_comp.h"

namespace Korvan::UI {

// Turns a click into a selection within each group. It first looks for a clicked button, then sets
// the whole group from that one index, so a click on the active button leaves none active.
void SelectionGroupSystem::Update() {
    Q().For<SelectionGroupComp>([](SelectionGroupComp& group) {
        const std::size_t n = group.buttons.size();
        // The value n means no click was found, which also covers an empty group.
        std::size_t clicked = n;
        for (std::size_t i = 0; i < n && clicked == n; ++i)
            if (group.buttons[i].HasComponent<ClickedComp>()) clicked = i;
        if (clicked == n) return;

        for (std::size_t j = 0; j < n; ++j) {
            const Ecs::Entity& button = group.buttons[j];
            if (!button.HasComponent<UIStateComp>()) continue;
            int& state = button.GetComponent<UIStateComp>().state;
            int next = UIStateComp::INACTIVE_STATE;
            if (j == clicked && state != UIStateComp::ACTIVE_STATE)
                next = UIStateComp::ACTIVE_STATE;
            // Marks real changes alone: states 0, 1, 1 with the third clicked become 1, 1, 0, and
            // the middle button gets no marker.
            if (next == state) continue;
            state = next;
            button.AddComponent(UIStateChangedComp{});
        }
    });
}

}  // namespace Korvan::UI
