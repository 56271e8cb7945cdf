// Swipe classification from one frame's movement.
#include "korvan/input/swipe_detector.h"

#include "platform/math/mathf.h"

namespace Korvan::Input {

// Classifies one frame's finger movement, using state kept between calls to hold back results:
// done blocks a second swipe in single-shot mode, and lastSwipeDirection filters repeats in
// continuous mode.
SwipeDetector SwipeDetector::New(bool detectSwipeOnce, float thresholdInInch) {
    SwipeDetector detector;
    detector.thresholdInInch = thresholdInInch;
    detector.detectSwipeOnce = detectSwipeOnce;
    return detector;
}

SwipeDirection SwipeDetector::DetectSwipe(const Finger& finger) {
    using Platform::Mathf::Abs;
    if (finger.downThisFrame && !finger.onUI) done = false;
    if (!finger.down) return SwipeDirection::None;
    if (finger.inputStartedOnUI || done) return SwipeDirection::None;

    Platform::Vector2 delta = finger.DeltaInch();
    // Each axis must beat the threshold by itself: at 0.05, a move of (0.04, 0.04) is no swipe
    // although its length is about 0.057. Exactly 0.05 is not enough either.
    if (!(Abs(delta.x) > thresholdInInch) && !(Abs(delta.y) > thresholdInInch)) {
        return SwipeDirection::None;
    }
    if (detectSwipeOnce) done = true;

    SwipeDirection direction;
    if (Abs(delta.x) > Abs(delta.y)) {
        direction = delta.x < 0 ? SwipeDirection::Left : SwipeDirection::Right;
    } else {
        direction = delta.y < 0 ? SwipeDirection::Down : SwipeDirection::Up;
    }
    if (detectSwipeOnce) return direction;
    if (direction == lastSwipeDirection) return SwipeDirection::None;
    lastSwipeDirection = direction;
    return direction;
}

}  // namespace Korvan::Input
