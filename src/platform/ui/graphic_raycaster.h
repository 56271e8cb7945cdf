// GraphicRaycaster: the switch that lets a canvas take pointer input. The widgets of a canvas
// whose object has no enabled GraphicRaycaster are drawn but never hit, so a whole panel or
// popup stops taking taps by disabling one script.
#pragma once

#include "platform/object/script.h"

namespace Platform {

class GraphicRaycaster : public Script {};

}  // namespace Platform
