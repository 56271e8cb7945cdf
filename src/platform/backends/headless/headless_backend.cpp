// Scripted input turned into frames with phases and edges.
#include "platform/backends/headless/headless_backend.h"

#include <algorithm>

#include "platform/input/screen.h"
#include "platform/log/log.h"

namespace Platform {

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

void HeadlessBackend::FingerDown(int fingerId, Vector2 position) {
    if (fingers_.IsDown(fingerId)) {
        Log::Warning("Headless input: finger {0} is already down", fingerId);
        return;
    }
    fingers_.Start(fingerId, position);
}

void HeadlessBackend::FingerMove(int fingerId, Vector2 position) {
    if (fingers_.IsDown(fingerId))
        fingers_.Move(fingerId, position);
    else
        Log::Warning("Headless input: finger {0} moves but is not down", fingerId);
}

void HeadlessBackend::FingerUp(int fingerId) {
    if (fingers_.IsDown(fingerId))
        fingers_.End(fingerId);
    else
        Log::Warning("Headless input: finger {0} lifts but is not down", fingerId);
}

void HeadlessBackend::FingerCancel(int fingerId) {
    fingers_.Cancel(fingerId);
}

void HeadlessBackend::SetTouches(std::vector<Touch> touches) {
    // Raw touches are taken as they are, except ids that are no finger ids.
    std::erase_if(touches,
                  [](const Touch& t) { return t.fingerId < 0 || t.fingerId > kMaxFingerId; });
    rawTouches_ = std::move(touches);
}

void HeadlessBackend::SetMouse(Vector2 position, bool primaryPressed) {
    bool lastPressed = mouseQueue_.empty() ? mouse_.pressed : mouseQueue_.back().pressed;
    if (!mouseQueue_.empty() && lastPressed == primaryPressed) {
        mouseQueue_.back().position = position;
    } else {
        mouseQueue_.push_back({position, primaryPressed});
    }
}

void HeadlessBackend::SetMousePosition(Vector2 position) {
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
        frame.touches = fingers_.TakeFrame().touches;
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
    SetMouse(pointer_, false);
}

}  // namespace Platform
