// MiscSystem: the objects shown in the active and in the inactive UI state follow their
// entity's new state.
//
//   sm.Get<MiscSystem>().HandleStateChanges();   // UISystem, after states changed
#pragma once

#include "korvan/ecs/system_base.h"

namespace Korvan::UI {

class MiscSystem : public Ecs::SystemBase {
public:
    // For every entity marked with UIStateChangedComp that has UIStateComp and
    // GameObjectActiveToggleComp: `active` is shown exactly in state 0, `inactive` exactly in
    // state 1; any other state hides both.
    void HandleStateChanges();
};

}  // namespace Korvan::UI
