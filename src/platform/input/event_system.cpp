// The UI layer's hooks.
#include "platform/input/event_system.h"

#include "platform/app/program_state.h"

namespace Platform {
namespace {

// Holds two functions that the UI layer installs and forwards calls to them. The pointer test
// alone decides whether an event system exists; a dispatcher set without it still runs. Reset
// drops both.
struct State {
    std::function<bool(int)> pointerOverUI;
    std::function<void()> dispatch;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

bool EventSystem::exists() {
    return static_cast<bool>(state().pointerOverUI);
}

bool EventSystem::IsPointerOverUI(int pointerId) {
    // Tested before the call because calling an empty std::function throws; without a test the
    // answer is false.
    return state().pointerOverUI && state().pointerOverUI(pointerId);
}

void EventSystem::SetPointerOverUI(std::function<bool(int)> test) {
    state().pointerOverUI = std::move(test);
}

void EventSystem::SetDispatcher(std::function<void()> dispatch) {
    state().dispatch = std::move(dispatch);
}

void EventSystem::Dispatch() {
    if (state().dispatch) state().dispatch();
}

void EventSystem::Reset() {
    state() = State{};
}

namespace {
const ProgramState::SignUp kEventSystemSignUp{ProgramState::Part::Engine, &EventSystem::Reset};
}  // namespace

}  // namespace Platform
