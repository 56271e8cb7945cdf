// Touch events collected into frames.
#include "platform/input/touch_tracker.h"

#include <algorithm>

namespace Platform {

TouchTracker::Finger* TouchTracker::LiveFinger(int id) {
    for (auto it = fingers_.rbegin(); it != fingers_.rend(); ++it)
        if (it->browserId == id && !it->ending) return &*it;
    return nullptr;
}

void TouchTracker::Start(int id, Vector2 position) {
    const auto held = std::count_if(fingers_.begin(), fingers_.end(),
                                    [](const Finger& f) { return !f.done && !f.ending; });
    if (held > kMaxFingerId && !LiveFinger(id)) return;
    // A start for a finger still down means its end was lost (the page lost the touch):
    // close it, then begin again.
    if (Finger* stale = LiveFinger(id)) {
        stale->ending = true;
        stale->canceled = true;
    }
    Finger finger{id, -1, position, position, position};
    fingers_.push_back(finger);
}

void TouchTracker::Move(int id, Vector2 position) {
    if (Finger* finger = LiveFinger(id)) finger->position = position;
}

bool TouchTracker::IsDown(int id) const {
    return std::any_of(fingers_.begin(), fingers_.end(),
                       [id](const Finger& f) { return f.browserId == id && !f.ending; });
}

void TouchTracker::Finish(int id, std::optional<Vector2> position, bool canceled) {
    if (Finger* finger = LiveFinger(id)) {
        if (position) finger->position = *position;
        finger->ending = true;
        finger->canceled = canceled;
    }
}

int TouchTracker::FreeFingerId() const {
    for (int candidate = 0;; ++candidate)
        if (std::none_of(fingers_.begin(), fingers_.end(),
                         [&](const Finger& f) { return f.fingerId == candidate; }))
            return candidate;
}

TouchFrame TouchTracker::TakeFrame() {
    TouchFrame frame;
    std::vector<int> seen;
    // A finger becomes the primary one in its Began frame, and only when no finger is (a lifted
    // primary holds the place through its Ended frame), so the mouse never jumps from one
    // finger to another while held, nor goes down in the middle of a drag.
    bool primaryTaken =
        std::any_of(fingers_.begin(), fingers_.end(), [](const Finger& f) { return f.primary; });
    for (Finger& f : fingers_) {
        // A finger put down again after lifting waits until its Ended frame has been seen.
        if (std::find(seen.begin(), seen.end(), f.browserId) != seen.end()) continue;
        seen.push_back(f.browserId);
        if (!f.began) {
            const bool asGiven =
                numbering_ == Numbering::AsGiven && f.browserId >= 0 && f.browserId <= kMaxFingerId;
            f.fingerId = asGiven ? f.browserId : FreeFingerId();
        }
        Touch touch{f.fingerId, f.position, Vector2::zero(), TouchPhase::Stationary};
        if (!f.began) {
            touch.position = f.downPosition;
            touch.phase = TouchPhase::Began;
            f.reported = f.downPosition;
            f.began = true;
            if (!primaryTaken) f.primary = primaryTaken = true;
        } else if (f.ending) {
            touch.phase = f.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
            touch.deltaPosition = f.position - f.reported;
            f.done = true;
        } else if (f.position != f.reported) {
            touch.phase = TouchPhase::Moved;
            touch.deltaPosition = f.position - f.reported;
            f.reported = f.position;
        }
        if (f.primary) {
            frame.primaryHeld = !f.done;
            lastPrimary_ = touch.position;
        }
        frame.touches.push_back(touch);
    }
    std::erase_if(fingers_, [](const Finger& f) { return f.done; });
    frame.primaryPosition = lastPrimary_;
    return frame;
}

}  // namespace Platform
