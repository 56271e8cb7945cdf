// The current input frame.
#include "platform/input/input.h"

#include "platform/app/program_state.h"
#include "platform/log/log.h"

namespace Platform {
namespace {

// Stores the current InputFrame in one static that SetFrame replaces whole and the queries read. A
// backend that knows only held states calls DeriveEdges on its new frame before SetFrame, passing
// the previous frame to compare with.
InputFrame& current() {
    static InputFrame frame;
    return frame;
}

bool ValidButton(int button) {
    return button >= 0 && button < InputFrame::kMouseButtons;
}

std::size_t KeyIndex(KeyCode key) {
    return static_cast<std::size_t>(key);
}

}  // namespace

void InputFrame::DeriveEdges(const InputFrame& previous) {
    for (int b = 0; b < kMouseButtons; ++b) {
        // Edges are only ever added, so one the backend has already set survives, such as a press
        // and release within a single frame.
        if (mouseHeld[b] && !previous.mouseHeld[b]) mouseDown[b] = true;
        if (!mouseHeld[b] && previous.mouseHeld[b]) mouseUp[b] = true;
    }
    // The same comparison for all keys at once: with 0110 held now and 0011 before, keysDown gains
    // 0100 and keysUp gains 0001.
    keysDown |= keysHeld & ~previous.keysHeld;
    keysUp |= previous.keysHeld & ~keysHeld;
}

int Input::touchCount() {
    return static_cast<int>(current().touches.size());
}

Touch Input::GetTouch(int index) {
    if (index < 0 || index >= touchCount()) {
        Log::Error("Input::GetTouch({0}) is out of range: {1} touches this frame", index,
                   touchCount());
        return Touch{0, {}, {}, TouchPhase::Ended};
    }
    return current().touches[index];
}

const std::vector<Touch>& Input::touches() {
    // The reference follows the current frame: after the next SetFrame it shows the new touches,
    // and references to single elements must not be kept past that.
    return current().touches;
}

bool Input::GetMouseButton(int button) {
    // The range check comes first and keeps a bad index out of the array; such a button reads as
    // not held.
    return ValidButton(button) && current().mouseHeld[button];
}
bool Input::GetMouseButtonDown(int button) {
    return ValidButton(button) && current().mouseDown[button];
}
bool Input::GetMouseButtonUp(int button) {
    return ValidButton(button) && current().mouseUp[button];
}
Vector3 Input::mousePosition() {
    return Vector3::From(current().mousePosition);
}

bool Input::GetKey(KeyCode key) {
    // test() checks its index and throws std::out_of_range for a value beyond the KeyCode range.
    return current().keysHeld.test(KeyIndex(key));
}
bool Input::GetKeyDown(KeyCode key) {
    return current().keysDown.test(KeyIndex(key));
}
bool Input::GetKeyUp(KeyCode key) {
    return current().keysUp.test(KeyIndex(key));
}

void Input::SetFrame(InputFrame frame) {
    current() = std::move(frame);
}
const InputFrame& Input::frame() {
    return current();
}
void Input::Reset() {
    current() = InputFrame{};
}

namespace {
const ProgramState::SignUp kInputSignUp{ProgramState::Part::Engine, &Input::Reset};
}  // namespace

}  // namespace Platform
