// Application-wide flags.
#include "platform/app/application.h"

#include "platform/app/program_state.h"

namespace Platform {
namespace {

// Holds the application's flags in one struct that the static accessors read and write. The
// setters only record values, so whoever runs the loop has to poll them. Reset assigns a fresh
// struct, which means a new field needs a default initializer here to be put back correctly.
struct State {
    bool development = false;
    bool mobile = false;
    int targetFrameRate = -1;
    std::string graphicsDeviceName = "Headless";
    bool quitRequested = false;
    bool focused = true;
    bool paused = false;
};

State& state() {
    // Built on first use, so it can be reached while other statics are still being initialised.
    static State s;
    return s;
}

}  // namespace

bool Application::IsDevelopment() {
    return state().development;
}
void Application::SetDevelopment(bool on) {
    state().development = on;
}
std::string Application::Version() {
    return TRAFFIC_VERSION;
}

bool Application::isMobilePlatform() {
    return state().mobile;
}
void Application::SetMobilePlatform(bool mobile) {
    state().mobile = mobile;
}

int Application::targetFrameRate() {
    return state().targetFrameRate;
}
void Application::SetTargetFrameRate(int framesPerSecond) {
    // Zero and negative rates all become -1, so readers have a single value to test for "no
    // target".
    state().targetFrameRate = framesPerSecond > 0 ? framesPerSecond : -1;
}

const std::string& Application::graphicsDeviceName() {
    return state().graphicsDeviceName;
}
void Application::SetGraphicsDeviceName(std::string name) {
    state().graphicsDeviceName = std::move(name);
}

void Application::Quit() {
    // The request stays set until Reset.
    state().quitRequested = true;
}
bool Application::quitRequested() {
    return state().quitRequested;
}

bool Application::isFocused() {
    return state().focused;
}
bool Application::isPaused() {
    return state().paused;
}
void Application::SetFocused(bool focused) {
    state().focused = focused;
}
void Application::SetPaused(bool paused) {
    state().paused = paused;
}

void Application::Reset() {
    state() = State{};
}

namespace {
const ProgramState::SignUp kApplicationSignUp{ProgramState::Part::Engine, &Application::Reset};
}  // namespace

}  // namespace Platform
