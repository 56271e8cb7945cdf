// The on-screen joystick's data: its three nested UI rectangles, the input it reports and how
// it follows a finger. Only authored so far; no system moves it yet.
//
//   const JoystickInput& stick = entity.GetComponent<JoyStickComp>().input;
//   if (stick.inputStarted) Steer(stick.inputAngle);
#pragma once

#include <cstdint>

#include "platform/math/vector2.h"
#include "platform/object/rect_transform.h"

namespace Korvan::Input {

enum class JoystickType : std::int32_t {
    Static = 0,
    Dynamic = 1,
    DynamicAndFloating = 2,
    DynamicAndStaticWhenNotUsed = 3,
};

struct JoystickInput {
    bool inputStarted = false;
    bool inputStartedThisFrame = false;
    bool inputEndedThisFrame = false;
    float inputAngle = 0;
    Platform::Vector2 inputDirection;
};

struct JoyStickComp {
    Platform::RectTransform* knobContainerContainer = nullptr;
    Platform::RectTransform* knobContainer = nullptr;
    Platform::RectTransform* knob = nullptr;
    JoystickInput input;
    JoystickType joystickType = JoystickType::Static;
    bool fingerAssigned = false;
    int assignedFingerId = 0;
    // Where the knob container sits when no finger holds it.
    Platform::Vector2 knobContainerRestLocalPosition;
    bool screenSpaceOverlay = false;
};

}  // namespace Korvan::Input
