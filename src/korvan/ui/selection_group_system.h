// SelectionGroupSystem: a click on a button of a group toggles it and switches every other
// button of the group to state 1.
//
//   sm.Get<SelectionGroupSystem>().Update();  // UISystem, every frame
#pragma once

#include "korvan/ecs/system_base.h"

namespace Korvan::UI {

class SelectionGroupSystem : public Ecs::SystemBase {
public:
    // Per group, the first button in order with ClickedComp is the clicked one; every button
    // whose state changes is marked with UIStateChangedComp.
    void Update();
};

}  // namespace Korvan::UI
