// The joystick's authoring step.
#include "korvan/input/joy_stick_serialized.h"

#include "platform/log/log.h"
#include "platform/object/game_object.h"

namespace Korvan::Input {

// Completes the authored joystick component each time it is asked for, writing into the script's
// own component field and returning a copy of it.
JoyStickComp JoyStickSerialized::GetComponent() {
    component.screenSpaceOverlay = screenSpaceOverlay;
    Platform::RectTransform* container = component.knobContainer;
    if (!container) {
        Platform::Log::Warning("JoyStickSerialized on '{0}': no knob container assigned", name());
        // By now screenSpaceOverlay has been copied, but the rest position keeps its earlier value
        // and nothing is hidden.
        return component;
    }
    if (component.joystickType == JoystickType::Dynamic ||
        component.joystickType == JoystickType::DynamicAndFloating) {
        container->gameObject()->SetActive(false);
    }
    Platform::Vector3 rest = container->localPosition();
    component.knobContainerRestLocalPosition = {rest.x, rest.y};
    return component;
}

}  // namespace Korvan::Input
