// SelectionGroupComp: button entities of which at most one is active (UIStateComp state 0). A
// click on an inactive button makes it the only active one; a click on the active one leaves
// none active.
//
//   SelectionGroupComp tabs{{shopTab, levelsTab, settingsTab}};
//   tabs.Init();                              // the first active, the others in state 1
#pragma once

#include <vector>

#include "korvan/ecs/entity.h"

namespace Korvan::UI {

struct SelectionGroupComp {
    // Each carries UIStateComp and receives ClickedComp.
    std::vector<Ecs::Entity> buttons;

    // Every button to state 1 (inactive), each change marked. A button without UIStateComp (not
    // bound yet, or authored without one) is a content error: logged and passed over.
    void Init() const;
};

}  // namespace Korvan::UI
