// Screen state.
#include "platform/input/screen.h"

#include "platform/app/program_state.h"

namespace Platform {
namespace {

// Holds the screen's size, dpi and orientation in one static that the setters write and the
// getters read. The member initialisers are the values in force until a setter is called, and
// Reset returns to them.
struct State {
    int width = 1080;
    int height = 1920;
    float dpi = 0;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

int Screen::width() {
    return state().width;
}
int Screen::height() {
    return state().height;
}
float Screen::dpi() {
    return state().dpi;
}
ScreenOrientation Screen::orientation() {
    return state().orientation;
}
void Screen::SetOrientation(ScreenOrientation orientation) {
    state().orientation = orientation;
}
void Screen::SetSize(int width, int height) {
    state().width = width;
    state().height = height;
}
void Screen::SetDpi(float dpi) {
    // A negative dpi is stored as 0, the value for unknown, so readers have just one case to test
    // for.
    state().dpi = dpi < 0 ? 0 : dpi;
}
void Screen::Reset() {
    state() = State{};
}

namespace {
const ProgramState::SignUp kScreenSignUp{ProgramState::Part::Engine, &Screen::Reset};
}  // namespace

}  // namespace Platform
