// CameraShake: a short shake of the view, for a jolt that should read even with the sound off.
// Only the drawing shakes: the camera keeps its place, so rays through the screen (touch
// picking) and everything the game computes from it stay where they were.
//
//   CameraShake::Start(0.05f, 0.1f);   // 5 cm at most, gone after a tenth of a second
#pragma once

#include "platform/math/vector2.h"

namespace Platform {

class CameraShake {
public:
    // A new shake replaces one still running when it is the stronger of the two now.
    static void Start(float amplitude, float seconds);
    // How far the view is pushed now, along the camera's right and up, in world units.
    static Vector2 Offset();
    static bool active();
    // No shake (ProgramState::ResetEngine).
    static void Reset();
};

}  // namespace Platform
