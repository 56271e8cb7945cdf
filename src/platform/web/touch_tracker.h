// TouchTracker: the browser's touch events between two frames turned into one frame of touches,
// with the same phases a phone reports. Every finger has a Began frame at the place it went down
// and an Ended (or Canceled) frame after it, even when the browser delivered both between two
// frames; the identifier is the browser's. The first finger down while none is held is the
// primary pointer, reported as the mouse too until it lifts, as a phone does.
//
//   tracker.Start(7, {120, 300});   // from touchstart, in canvas pixels
//   TouchFrame frame = tracker.TakeFrame();   // touch 7 Began at (120, 300), mouse held there
#pragma once

#include <optional>
#include <vector>

#include "platform/input/touch.h"
#include "platform/math/vector2.h"

namespace Platform {

struct TouchFrame {
    std::vector<Touch> touches;
    // The primary finger as the mouse: held this frame, and where.
    bool primaryHeld = false;
    Vector2 primaryPosition;
};

class TouchTracker {
public:
    void Start(int id, Vector2 position);
    // A move of a finger that is not down is ignored.
    void Move(int id, Vector2 position);
    void End(int id, Vector2 position);
    void Cancel(int id, Vector2 position);

    TouchFrame TakeFrame();
    bool anyDown() const { return !fingers_.empty(); }

private:
    struct Finger {
        int id;
        Vector2 downPosition;
        Vector2 position;
        Vector2 reported;
        bool began = false;
        bool ending = false;
        bool canceled = false;
        bool primary = false;
        bool done = false;  // its last frame has been reported
    };

    Finger* LiveFinger(int id);
    void Finish(int id, Vector2 position, bool canceled);

    std::vector<Finger> fingers_;
    Vector2 lastPrimary_;
};

}  // namespace Platform
