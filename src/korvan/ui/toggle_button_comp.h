// ToggleButtonComp and ToggleChangedComp: a two-state button, and the one-frame marker of a
// change of its state.
//
//   world.Q().For<ToggleButtonComp, ToggleChangedComp>(
//       [](ToggleButtonComp& toggle, ToggleChangedComp&) { SetVibration(toggle.isOn); });
#pragma once

#include <vector>

#include "platform/object/ref.h"
#include "platform/ui/button.h"

namespace Korvan::UI {

struct ToggleButtonComp {
    bool isOn = false;
    std::vector<Platform::Ref<Platform::Button>> buttons;
};

// isOn changed this frame; removed by UISystem.LateUpdate.
struct ToggleChangedComp {};

}  // namespace Korvan::UI
