// Scripted input turned into frames with phases and edges.
#include "platform/headless/headless_backend.h"

#include <algorithm>

#include "platform/input/screen.h"
#include "platform/log/log.h"

namespace Platform {

// Collects scripted input between frames and turns it into one InputFrame per PollInput. Fingers
// go through a touch tracker, mouse samples wait in a queue, and keys sit in two bitsets, one for
// held keys and one for single-frame presses. PollInput takes what is due from each, derives
// presses and releases against the previous frame and hands the result to Input.
HeadlessBackend::HeadlessBackend() {
    Screen::SetSize(width_, height_);
    Screen::SetDpi(dpi_);
}

void HeadlessBackend::SetScreen(int width, int height, float dpi) {
    width_ = width;
    height_ = height;
    dpi_ = dpi;
    Screen::SetSize(width_, height_);
    Screen::SetDpi(dpi_);
}

HeadlessBackend::Finger* HeadlessBackend::LiveFinger(int fingerId) {
    for (auto it = fingers_.rbegin(); it != fingers_.rend(); ++it) {
        if (it->id == fingerId && !it->ending) return &*it;
    }
    return nullptr;
}

void HeadlessBackend::FingerDown(int fingerId, Vector2 position) {
    if (LiveFinger(fingerId)) {
        Log::Warning("Headless input: finger {0} is already down", fingerId);
        return;
    }
    fingers_.push_back(Finger{fingerId, position, position, position});
}

void HeadlessBackend::FingerMove(int fingerId, Vector2 position) {
    if (Finger* finger = LiveFinger(fingerId)) {
        finger->position = position;
    } else {
        Log::Warning("Headless input: finger {0} moves but is not down", fingerId);
    }
}

void HeadlessBackend::FingerUp(int fingerId) {
    if (Finger* finger = LiveFinger(fingerId)) {
        finger->ending = true;
    } else {
        Log::Warning("Headless input: finger {0} lifts but is not down", fingerId);
    }
}

void HeadlessBackend::FingerCancel(int fingerId) {
    if (Finger* finger = LiveFinger(fingerId)) {
        finger->ending = true;
        finger->canceled = true;
    }
}

void HeadlessBackend::SetTouches(std::vector<Touch> touches) {
    rawTouches_ = std::move(touches);
}

std::vector<Touch> HeadlessBackend::TakeTouches() {
    std::vector<Touch> touches;
    std::vector<int> seen;
    for (Finger& f : fingers_) {
        // A finger put down again after lifting waits until its Ended frame has been seen.
        if (std::find(seen.begin(), seen.end(), f.id) != seen.end()) continue;
        seen.push_back(f.id);
        Touch touch{f.id, f.position, Vector2::zero(), TouchPhase::Stationary};
        if (!f.began) {
            touch.position = f.downPosition;
            touch.phase = TouchPhase::Began;
            f.reported = f.downPosition;
            f.began = true;
        } else if (f.ending) {
            touch.phase = f.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
            touch.deltaPosition = f.position - f.reported;
            f.id = -1;  // done; dropped below
        } else if (f.position != f.reported) {
            touch.phase = TouchPhase::Moved;
            touch.deltaPosition = f.position - f.reported;
            f.reported = f.position;
        }
        touches.push_back(touch);
    }
    std::erase_if(fingers_, [](const Finger& f) { return f.id == -1 && f.ending; });
    return touches;
}

void HeadlessBackend::SetMouse(Vector2 position, bool primaryPressed) {
    bool lastPressed = mouseQueue_.empty() ? mouse_.pressed : mouseQueue_.back().pressed;
    // Only a change of button needs a frame of its own; moves merge into the newest waiting
    // sample. Press at A, move to B and release at B leaves two samples: pressed at B, then
    // released at B.
    if (!mouseQueue_.empty() && lastPressed == primaryPressed) {
        mouseQueue_.back().position = position;
    } else {
        mouseQueue_.push_back({position, primaryPressed});
    }
}

void HeadlessBackend::SetMousePosition(Vector2 position) {
    // Takes the button from the newest sample, waiting or delivered, so a move never presses or
    // releases.
    SetMouse(position, mouseQueue_.empty() ? mouse_.pressed : mouseQueue_.back().pressed);
}

void HeadlessBackend::PressKey(KeyCode key) {
    keysOnce_.set(static_cast<std::size_t>(key));
}
void HeadlessBackend::HoldKey(KeyCode key) {
    keysHeld_.set(static_cast<std::size_t>(key));
}
void HeadlessBackend::ReleaseKey(KeyCode key) {
    keysHeld_.reset(static_cast<std::size_t>(key));
}

void HeadlessBackend::PollInput() {
    Screen::SetSize(width_, height_);
    Screen::SetDpi(dpi_);

    InputFrame frame;
    if (rawTouches_) {
        frame.touches = std::move(*rawTouches_);
        rawTouches_.reset();
    } else {
        frame.touches = TakeTouches();
    }

    if (!mouseQueue_.empty()) {
        mouse_ = mouseQueue_.front();
        mouseQueue_.pop_front();
    }
    frame.mousePosition = mouse_.position;
    frame.mouseHeld[0] = mouse_.pressed;

    frame.keysHeld = keysHeld_ | keysOnce_;
    keysOnce_.reset();

    frame.DeriveEdges(previous_);
    previous_ = frame;
    Input::SetFrame(std::move(frame));
}

void HeadlessBackend::PointerDown(Vector2 position) {
    FingerDown(0, position);
    SetMouse(position, true);
    pointer_ = position;
}

void HeadlessBackend::PointerMove(Vector2 position) {
    FingerMove(0, position);
    SetMousePosition(position);
    pointer_ = position;
}

void HeadlessBackend::PointerUp() {
    FingerUp(0);
    // The release takes no position, so the mouse goes up at the last one given to PointerDown or
    // PointerMove.
    SetMouse(pointer_, false);
}

}  // namespace Platform
