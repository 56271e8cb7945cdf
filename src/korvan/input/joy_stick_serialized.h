// JoyStickSerialized: authors a JoyStickComp. A joystick that appears under the finger starts
// hidden, and its knob container's authored place is kept as the place to return to.
//
//   go->AddScript<Bridge::GameObjectEntity>();
//   go->AddScript<JoyStickSerialized>()->screenSpaceOverlay = true;
#pragma once

#include "korvan/bridge/serialized_component.h"
#include "korvan/input/joy_stick_comp.h"

namespace Korvan::Input {

class JoyStickSerialized : public Bridge::SerializedComponent<JoyStickComp> {
public:
    // The joystick's canvas draws straight onto the screen (not through a camera).
    bool screenSpaceOverlay = true;

    // The authored record with screenSpaceOverlay and the knob container's rest position; hides
    // the knob container of Dynamic and DynamicAndFloating joysticks.
    JoyStickComp GetComponent() override;
};

}  // namespace Korvan::Input
