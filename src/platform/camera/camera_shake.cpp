// The shake: two quick wobbles at unrelated rates, fading out over its time.
#include "platform/camera/camera_shake.h"

#include <cmath>
#include <numbers>

#include "platform/app/program_state.h"
#include "platform/time/time.h"

namespace Platform {
namespace {

// Holds the single shake shared by all callers, with the functions that start it, read it and
// clear it. Nothing advances it from frame to frame: each query works out the strength again from
// the start time and the unscaled clock. A finished shake therefore simply reads as zero, and
// needs no cleanup.
struct Shake {
    float amplitude = 0;
    float seconds = 0;
    float started = 0;
};

Shake& shake() {
    static Shake s;
    return s;
}

// 1 at the start, easing to 0 at the end.
float Strength(const Shake& s, float now) {
    if (s.seconds <= 0) return 0;
    const float t = (now - s.started) / s.seconds;
    if (t < 0 || t >= 1) return 0;
    return (1 - t) * (1 - t);
}

}  // namespace

void CameraShake::Start(float amplitude, float seconds) {
    Shake& s = shake();
    const float now = Time::unscaledTime();
    // Weighs the running shake at its faded strength: a 0.10 shake halfway through stands at 0.10
    // * 0.25 = 0.025, so a 0.05 one replaces it.
    if (s.amplitude * Strength(s, now) > amplitude) return;
    s = {amplitude, seconds, now};
}

Vector2 CameraShake::Offset() {
    const Shake& s = shake();
    const float now = Time::unscaledTime();
    const float strength = s.amplitude * Strength(s, now);
    if (strength <= 0) return {0, 0};
    const float t = (now - s.started) * 2 * std::numbers::pi_v<float>;
    return {strength * std::sin(t * 31.0f), strength * std::sin(t * 23.0f + 1.3f)};
}

bool CameraShake::active() {
    return Strength(shake(), Time::unscaledTime()) > 0;
}

void CameraShake::Reset() {
    shake() = Shake{};
}

namespace {
const ProgramState::SignUp kShakeSignUp{ProgramState::Part::Engine, &CameraShake::Reset};
}  // namespace

}  // namespace Platform
