// SwipeDetector: tells a flick from a slow drag. Its owner keeps one in a field and feeds it the
// finger every frame; a frame whose movement beats the threshold (in inches, so the feel is the
// same on every screen) is a swipe.
//
//   SwipeDetector swipe = SwipeDetector::New(true, 0.05f);      // once per touch
//   ...every frame:
//   if (swipe.DetectSwipe(FingerInput::Default()) == SwipeDirection::Left) ...
//
// Single-shot: at most one swipe per touch, re-armed by the next touch that does not begin on
// UI. Continuous: every change of direction is reported; a repeat of the last reported
// direction is not, even in a later touch.
#pragma once

#include "korvan/input/finger.h"
#include "korvan/input/swipe_direction.h"

namespace Korvan::Input {

struct SwipeDetector {
    float thresholdInInch = 0;
    bool detectSwipeOnce = false;
    bool done = false;
    SwipeDirection lastSwipeDirection = SwipeDirection::None;

    static SwipeDetector New(bool detectSwipeOnce, float thresholdInInch);

    // Once per frame with that frame's finger. A touch that began on UI never swipes; diagonal
    // movement counts as vertical.
    SwipeDirection DetectSwipe(const Finger& finger);
};

}  // namespace Korvan::Input
