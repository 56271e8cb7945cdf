// Vibrations to the device, if there is one.
#include "platform/haptics/haptics.h"

#include <algorithm>
#include <array>

#include "platform/app/program_state.h"

namespace Platform {
namespace {

// Limits vibration times, counts the requests and passes them to the device function if one is
// set. Both Vibrate overloads end in Send, which does the counting.
struct State {
    Haptics::Device device;
    int requests = 0;
};

State& state() {
    static State s;
    return s;
}

// The pattern points into the caller's local array, so a device that needs it after the call must
// copy it.
void Send(std::span<const int> pattern) {
    State& s = state();
    ++s.requests;
    if (s.device) s.device(pattern);
}

}  // namespace

void Haptics::Vibrate(int milliseconds) {
    const int pattern[] = {std::clamp(milliseconds, 1, 1000)};
    Send(pattern);
}

void Haptics::Vibrate(std::initializer_list<int> pattern) {
    std::array<int, 16> clamped{};
    std::size_t n = 0;
    for (int ms : pattern) {
        if (n == clamped.size()) break;
        // Zero is allowed here because entries alternate between on and off: raising or dropping
        // one would disturb the rhythm. Entries after the sixteenth are left out.
        clamped[n++] = std::clamp(ms, 0, 1000);
    }
    // An empty list is not counted as a request.
    if (n > 0) Send({clamped.data(), n});
}

void Haptics::SetDevice(Device device) {
    state().device = std::move(device);
}

int Haptics::requestCount() {
    return state().requests;
}

void Haptics::Reset() {
    state() = State{};
}

namespace {
const ProgramState::SignUp kHapticsSignUp{ProgramState::Part::Engine, &Haptics::Reset};
}  // namespace

}  // namespace Platform
