// TouchTracker: a device's touch events between two frames turned into one frame of touches,
// with the same phases a phone reports. Every finger has a Began frame at the place it went down
// and an Ended (or Canceled) frame after it, even when both arrived between two frames; a finger
// put down again before its Ended frame was seen waits for the frame after. The browser numbers
// each finger from its Began frame to its Ended frame by the lowest number no other finger holds,
// as a phone does: the framework keeps tables indexed by finger id, and a browser's identifiers
// can be any number (Safari's are large). Scripted input keeps the ids it is given when they
// are finger ids (0 to kMaxFingerId) and is numbered like the browser's otherwise. The first
// finger down while none is held is the primary pointer, reported as the mouse too until it
// lifts, as a phone does.
//
//   TouchTracker tracker(TouchTracker::Numbering::LowestFree);
//   tracker.Start(917, {120, 300});            // from touchstart, in canvas pixels
//   TouchFrame frame = tracker.TakeFrame();    // finger 0 Began at (120, 300), mouse held there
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
    enum class Numbering {
        LowestFree,  // the lowest finger number free in the finger's Began frame
        AsGiven,     // the id given to Start
    };
    explicit TouchTracker(Numbering numbering = Numbering::LowestFree) : numbering_(numbering) {}

    // `id` is the device's identifier of the touch point.
    void Start(int id, Vector2 position);
    // A move, end or cancel of a finger that is not down is ignored. Without a position a
    // finger ends where it last was.
    void Move(int id, Vector2 position);
    void End(int id, Vector2 position) { Finish(id, position, false); }
    void Cancel(int id, Vector2 position) { Finish(id, position, true); }
    void End(int id) { Finish(id, std::nullopt, false); }
    void Cancel(int id) { Finish(id, std::nullopt, true); }

    TouchFrame TakeFrame();
    bool anyDown() const { return !fingers_.empty(); }
    // Down and not yet lifted (its Ended frame may still be to come).
    bool IsDown(int id) const;

private:
    struct Finger {
        int browserId;
        int fingerId;  // -1 until its Began frame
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
    int FreeFingerId() const;
    void Finish(int id, std::optional<Vector2> position, bool canceled);

    Numbering numbering_;
    std::vector<Finger> fingers_;
    Vector2 lastPrimary_;
};

}  // namespace Platform
