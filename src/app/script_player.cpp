// Playing a parsed input script into the headless backend, frame by frame.
#include "app/input_script.h"

#include <algorithm>

#include "app/page_hook.h"
#include "platform/log/log.h"

namespace App {

ScriptPlayer::ScriptPlayer(std::vector<ScriptAction> actions, CellLocator locateCell)
    : actions_(std::move(actions)), locateCell_(std::move(locateCell)) {}

void ScriptPlayer::Feed(Platform::HeadlessBackend& backend, double frameTime) {
    using Kind = ScriptAction::Kind;
    // A tap's finger lifts in the frame after it went down.
    if (tapPending_) {
        backend.PointerUp();
        tapPending_ = false;
        return;
    }
    // A swipe in progress owns the finger until it lifts.
    if (swipe_) {
        // The finger reaches the far end first and lifts in the frame after.
        if (swipe_->arrived) {
            backend.PointerUp();
            swipe_.reset();
            return;
        }
        const double t = (frameTime - swipe_->start) / kSwipeSeconds;
        swipe_->arrived = t >= 1.0 - 1e-6;
        const float k = static_cast<float>(std::min(t, 1.0));
        backend.PointerMove(swipe_->arrived ? swipe_->to
                                            : swipe_->from + (swipe_->to - swipe_->from) * k);
        return;
    }
    // Everything due by this frame; a touch that begins ends this frame's feeding, so that
    // each gesture gets frames of its own.
    while (next_ < actions_.size() && actions_[next_].time <= frameTime + 1e-9) {
        const ScriptAction& a = actions_[next_++];
        switch (a.kind) {
            case Kind::Down:
                backend.PointerDown(a.position);
                return;
            case Kind::Move:
                backend.PointerMove(a.position);
                break;
            case Kind::Up:
                backend.PointerUp();
                break;
            case Kind::Key:
                backend.PressKey(a.key);
                break;
            case Kind::Tap:
                backend.PointerDown(a.position);
                tapPending_ = true;
                return;
            case Kind::Press: {
                const std::optional<Platform::Vector2> at = ButtonCentreOnScreen(a.label);
                if (!at) {
                    Platform::Log::Warning("script line {}: no button '{}' to press", a.line,
                                           a.label);
                    break;
                }
                backend.PointerDown(*at);
                tapPending_ = true;
                return;
            }
            case Kind::Swipe: {
                std::optional<CellOnScreen> where =
                    locateCell_ ? locateCell_(a.cell) : std::nullopt;
                if (!where) {
                    Platform::Log::Warning("script line {}: no grid cell ({}, {}) to swipe", a.line,
                                           a.cell.x, a.cell.y);
                    break;
                }
                const Platform::Vector2 to =
                    where->centre + Platform::Vector2{where->cellWidth * a.direction, 0};
                swipe_ = Swipe{frameTime, where->centre, to, false};
                backend.PointerDown(where->centre);
                return;
            }
        }
    }
}

}  // namespace App
