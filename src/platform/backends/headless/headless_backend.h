// HeadlessBackend: no window, a clock that moves only by the deltas it is given, and input
// scripted call by call. Everything set between two frames is what the next frame sees.
//
//   backend.FingerDown(0, {540, 700});   // next frame: Began at (540, 700)
//   engine.Step(dt);
//   backend.FingerMove(0, {620, 700});   // next frame: Moved, delta (80, 0)
//   engine.Step(dt);                     // a frame with no call: Stationary
//   backend.FingerUp(0);                 // next frame: Ended where the finger last was
//
// A finger lifted before its Began frame was seen still gets that frame, and ends in the one
// after; a mouse press and release between two frames likewise show in two frames.
#pragma once

#include <bitset>
#include <deque>
#include <optional>
#include <vector>

#include "platform/engine/backend.h"
#include "platform/input/input.h"
#include "platform/input/touch_tracker.h"

namespace Platform {

class HeadlessBackend final : public Backend {
public:
    // Applies the screen at once (1080 x 1920, dpi 0), so the first scene sees it.
    HeadlessBackend();

    void SetScreen(int width, int height, float dpi = 0);

    void FingerDown(int fingerId, Vector2 position);
    void FingerMove(int fingerId, Vector2 position);
    void FingerUp(int fingerId);
    void FingerCancel(int fingerId);
    // The primary pointer: finger 0 and the primary mouse button together, as a phone reports
    // its first touch as the mouse too, so code reading either sees the same finger.
    void PointerDown(Vector2 position);
    void PointerMove(Vector2 position);
    void PointerUp();

    // Raw touches for the next frame only, in place of the fingers above (which keep their
    // state for the frame after).
    void SetTouches(std::vector<Touch> touches);

    // The primary button and position from the next frame on.
    void SetMouse(Vector2 position, bool primaryPressed);
    void SetMousePosition(Vector2 position);

    // Held during the next frame only: down in it, up in the one after.
    void PressKey(KeyCode key);
    // Held from the next frame until released.
    void HoldKey(KeyCode key);
    void ReleaseKey(KeyCode key);

    void PollInput() override;

private:
    struct MouseSample {
        Vector2 position;
        bool pressed = false;
    };

    int width_ = 1080;
    int height_ = 1920;
    float dpi_ = 0;
    TouchTracker fingers_{TouchTracker::Numbering::AsGiven};
    std::optional<std::vector<Touch>> rawTouches_;
    MouseSample mouse_;
    std::deque<MouseSample> mouseQueue_;
    std::bitset<kKeyCodeCount> keysHeld_;
    std::bitset<kKeyCodeCount> keysOnce_;
    InputFrame previous_;
    Vector2 pointer_;
};

}  // namespace Platform
