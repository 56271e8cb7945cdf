// FingerInput over the manager's records.
#include "korvan/input/finger_input.h"

#include "korvan/input/finger_manager_mono.h"
#include "platform/app/application.h"

namespace Korvan::Input {

namespace {

// Reads and writes the frame's finger records in place inside the manager's state, which is looked
// up again on each call. Off mobile the id plays no part and the mouse record serves every call;
// on mobile the id picks one of the current touches. Reads return copies, so changing a returned
// Finger has no effect until it is passed to a setter.
FingerManagerMono::State* CurrentState() {
    return FingerManagerMono::instance ? &FingerManagerMono::instance->state : nullptr;
}

// The scan stops at fingerCount rather than the table's size, because later slots can still hold
// touches of an earlier frame.
Finger* FindTouch(FingerManagerMono::State& state, int fingerId) {
    for (int i = 0; i < state.fingerCount; ++i) {
        Finger& finger = state.fingers[static_cast<std::size_t>(i)];
        if (finger.id == fingerId) return &finger;
    }
    return nullptr;
}

}  // namespace

Finger FingerInput::Default() {
    return GetById(0);
}

Finger FingerInput::GetById(int fingerId) {
    FingerManagerMono::State* state = CurrentState();
    if (!state) return Finger{};
    if (!Platform::Application::isMobilePlatform()) return state->mouse;
    Finger* touch = FindTouch(*state, fingerId);
    return touch ? *touch : Finger{};
}

void FingerInput::SetDefault(const Finger& finger) {
    SetById(finger, 0);
}

void FingerInput::SetById(const Finger& finger, int fingerId) {
    FingerManagerMono::State* state = CurrentState();
    if (!state) return;
    if (!Platform::Application::isMobilePlatform()) {
        state->mouse = finger;
        return;
    }
    if (Finger* touch = FindTouch(*state, fingerId)) {
        *touch = finger;
        // Scripted records carry -1 after their first frame; the slot keeps its finger id so the
        // readers of this frame still find the record under it.
        touch->id = fingerId;
    }
}

void FingerInput::ResetAll() {
    FingerManagerMono::State* state = CurrentState();
    if (!state) return;
    if (!Platform::Application::isMobilePlatform()) {
        state->mouse = Finger{};
        return;
    }
    // Whole records are replaced, ids included, while fingerCount stays, so later lookups in this
    // frame compare against the blank record's id.
    for (int i = 0; i < state->fingerCount; ++i) {
        state->fingers[static_cast<std::size_t>(i)] = Finger{};
    }
}

}  // namespace Korvan::Input
