// GraphicRaycaster: the switch that lets a canvas take pointer input. The widgets of a canvas
// whose object has no enabled GraphicRaycaster are drawn but never hit, so a whole panel or
// popup stops taking taps by disabling one script.
//
//   popup->AddScript<GraphicRaycaster>();                     // its canvas takes taps
//   popup->GetScript<GraphicRaycaster>()->SetEnabled(false);  // drawn, but taps pass through
#pragma once

#include "platform/object/script.h"

namespace Platform {

class GraphicRaycaster : public Script {};

}  // namespace Platform
