// The input manager: the persistent object and the per-frame rebuild of the finger records.
#include "korvan/input/finger_manager_mono.h"

#include <algorithm>

#include "platform/input/event_system.h"
#include "platform/input/input.h"
#include "platform/input/touch.h"
#include "platform/object/game_object.h"
#include "platform/time/time.h"

namespace Korvan::Input {

namespace {

// Turns each frame's raw mouse and touch input into finger records that carry history. Update
// hands GetFingerState a pointer's last record, its position and its events, and stores the result
// twice: once for readers and once as the history for the next frame. Touch records for readers
// are indexed by their place in the platform's list, while touch history is indexed by finger id.
// The two must not be mixed up, since a finger's place can change when another one lifts.
bool PointerOverUI(int pointerId) {
    return Platform::EventSystem::exists() && Platform::EventSystem::IsPointerOverUI(pointerId);
}

}  // namespace

FingerManagerMono* FingerManagerMono::InitRuntime() {
    if (instance) return instance.get();
    Platform::GameObject* go = Platform::GameObject::Create(kObjectName);
    // Without this the manager would go with the first scene when another one loads, taking the
    // finger history with it.
    Platform::DontDestroyOnLoad(go);
    instance = go->AddScript<FingerManagerMono>();
    return instance.get();
}

Finger FingerManagerMono::GetFingerState(const Finger& oldState, Platform::Vector2 screenPos,
                                         Events events) {
    // A press and release in the same frame gives both down and upThisFrame. Releasing a held
    // pointer gives down false with upThisFrame true, so readers get one last record before the
    // blank one.
    bool nowDown = events.downThisFrame || (oldState.down && !events.upThisFrame);
    if (!nowDown && !events.upThisFrame) return Finger{};

    Finger finger;
    finger.pos = screenPos;
    finger.downThisFrame = events.downThisFrame;
    finger.upThisFrame = events.upThisFrame;
    finger.down = nowDown;
    finger.onUI = events.onUI;
    // Update replaces this with the finger id for touches; the mouse record keeps -1.
    finger.id = -1;
    if (events.downThisFrame) {
        finger.oldPos = screenPos;
        finger.startPos = screenPos;
        finger.inputStartedOnUI = events.onUI;
    } else {
        finger.oldPos = oldState.pos;
        finger.startPos = oldState.startPos;
        finger.inputStartedOnUI = oldState.inputStartedOnUI;
        finger.duration = oldState.duration + Platform::Time::deltaTime();
        // This sums the path travelled, not the distance from startPos: moving by (3, 4) and then
        // straight back adds 5 + 5 = 10.
        finger.totalDelta = oldState.totalDelta + (screenPos - oldState.pos).magnitude();
    }
    return finger;
}

void FingerManagerMono::GrowToHold(std::vector<Finger>& table, int index) {
    if (index < static_cast<int>(table.size())) return;
    const std::size_t wanted = static_cast<std::size_t>(index) + 1;
    // With 10 slots, index 10 gives max(20, 11) = 20 slots, and index 25 gives max(20, 26) = 26.
    table.resize(std::max(2 * table.size(), wanted));
}

// The lower bound keeps negative ids from being used as an index, and the upper bound limits how
// far one id can grow the table.
bool FingerManagerMono::Remembered(int fingerId) {
    return fingerId >= 0 && fingerId <= Platform::kMaxFingerId;
}

void FingerManagerMono::Update() {
    using Platform::EventSystem;
    using Platform::Input;

    Platform::Vector3 mouse = Input::mousePosition();
    Events mouseEvents{Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0),
                       PointerOverUI(EventSystem::kMousePointerId)};
    state.mouse = GetFingerState(state.mouseOld, {mouse.x, mouse.y}, mouseEvents);
    state.mouseOld = state.mouse;

    const std::vector<Platform::Touch>& touches = Input::touches();
    const int n = static_cast<int>(touches.size());
    // Both tables hold at least n: the id table may have grown alone for a large id.
    if (n > 0) {
        GrowToHold(state.fingerIdToOld, n);
        GrowToHold(state.fingers, n);
    }
    // Set even when there are no touches, so that last frame's records stop counting as valid.
    state.fingerCount = n;

    for (int i = 0; i < n; ++i) {
        const Platform::Touch& touch = touches[static_cast<std::size_t>(i)];
        Events events{touch.phase == Platform::TouchPhase::Began,
                      touch.phase == Platform::TouchPhase::Ended, PointerOverUI(touch.fingerId)};
        Finger previous;
        if (Remembered(touch.fingerId)) {
            GrowToHold(state.fingerIdToOld, touch.fingerId);
            previous = state.fingerIdToOld[static_cast<std::size_t>(touch.fingerId)];
        }
        Finger& finger = state.fingers[static_cast<std::size_t>(i)];
        finger = GetFingerState(previous, touch.position, events);
        finger.id = touch.fingerId;
    }
    // History is written only after all records are built, so two touches sharing an id in one
    // frame both start from last frame's record, and the later one is remembered.
    for (int i = 0; i < n; ++i) {
        const Finger& finger = state.fingers[static_cast<std::size_t>(i)];
        // An id outside the finger ids (no backend gives one) has no slot to remember it in.
        if (!Remembered(finger.id)) continue;
        state.fingerIdToOld[static_cast<std::size_t>(finger.id)] = finger;
    }
}

}  // namespace Korvan::Input
