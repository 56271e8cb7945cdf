// One finger on the screen in one frame, as the platform reports it.
//
//   for (const Touch& touch : Input::touches())
//       if (touch.phase == TouchPhase::Began) StartSwipe(touch.fingerId, touch.position);
#pragma once

#include "platform/math/vector2.h"

namespace Platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// Finger ids run from 0 to kMaxFingerId on every backend, whatever a device or a script gives
// (tables are indexed by them): a backend renumbers an id outside, and ignores a finger put
// down while kMaxFingerId + 1 are already down.
inline constexpr int kMaxFingerId = 63;

struct Touch {
    int fingerId = 0;
    // Pixels, origin bottom-left.
    Vector2 position;
    // Movement since the previous frame.
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace Platform
