// GameObjectActiveToggleComp: two scene objects, one shown in the active UI state, the other in
// the inactive one.
//
//   GameObjectActiveToggleComp looks{onIcon, offIcon};   // onIcon shows in state 0, offIcon in 1
#pragma once

#include "platform/object/game_object.h"
#include "platform/object/ref.h"

namespace Korvan::UI {

struct GameObjectActiveToggleComp {
    Platform::Ref<Platform::GameObject> active;
    Platform::Ref<Platform::GameObject> inactive;
};

}  // namespace Korvan::UI
