// Frame clock state; doubles inside so long runs do not drift.
#include "platform/time/time.h"

#include <algorithm>
#include <cmath>

#include "platform/app/program_state.h"

namespace Platform {
namespace {

constexpr double kDefaultFixedDelta = 0.02;
constexpr double kDefaultMaxDelta = 1.0 / 3.0;
// Frame deltas such as 0.05 s are not exact in binary; a step that is due up to this fraction
// of a step is taken now rather than one frame late.
constexpr double kStepTolerance = 1e-4;

struct Clock {
    double deltaTime = 0;
    double unscaledDeltaTime = 0;
    double time = 0;
    double unscaledTime = 0;
    double fixedDeltaTime = kDefaultFixedDelta;
    double fixedTime = 0;
    // Scaled game time not yet spent on fixed steps.
    double accumulator = 0;
    double realtime = 0;
    double timeScale = 1;
    double maximumDeltaTime = kDefaultMaxDelta;
    bool inFixedStep = false;
    std::function<double()> realtimeSource;
};

Clock& clock() {
    static Clock c;
    return c;
}

}  // namespace

float Time::deltaTime() {
    const Clock& c = clock();
    return static_cast<float>(c.inFixedStep ? c.fixedDeltaTime : c.deltaTime);
}
float Time::unscaledDeltaTime() {
    return static_cast<float>(clock().unscaledDeltaTime);
}
float Time::time() {
    const Clock& c = clock();
    return static_cast<float>(c.inFixedStep ? c.fixedTime : c.time);
}
float Time::unscaledTime() {
    return static_cast<float>(clock().unscaledTime);
}
float Time::fixedDeltaTime() {
    return static_cast<float>(clock().fixedDeltaTime);
}
// Zero and negative values are ignored, because TakeFixedSteps divides by this.
void Time::SetFixedDeltaTime(float seconds) {
    if (seconds > 0) clock().fixedDeltaTime = seconds;
}
float Time::fixedTime() {
    return static_cast<float>(clock().fixedTime);
}
bool Time::inFixedTimeStep() {
    return clock().inFixedStep;
}
float Time::realtimeSinceStartup() {
    const Clock& c = clock();
    return static_cast<float>(c.realtimeSource ? c.realtimeSource() : c.realtime);
}
float Time::timeScale() {
    return static_cast<float>(clock().timeScale);
}
// Negative scales become 0, so game time can stop but not run backwards. At 0 the accumulator
// stops growing as well, while the unscaled clocks carry on.
void Time::SetTimeScale(float scale) {
    clock().timeScale = std::max(0.0f, scale);
}
float Time::maximumDeltaTime() {
    return static_cast<float>(clock().maximumDeltaTime);
}
void Time::SetMaximumDeltaTime(float seconds) {
    if (seconds > 0) clock().maximumDeltaTime = seconds;
}

// The cap applies before the scale: a 1 s stall at scale 2 adds 1 s to the unscaled clocks but 1/3
// * 2, about 0.67 s, to game time. A negative delta counts as 0.
void Time::BeginFrame(float unscaledDeltaSeconds) {
    Clock& c = clock();
    double unscaled = std::max(0.0, static_cast<double>(unscaledDeltaSeconds));
    c.unscaledDeltaTime = unscaled;
    c.unscaledTime += unscaled;
    c.realtime += unscaled;
    c.deltaTime = std::min(unscaled, c.maximumDeltaTime) * c.timeScale;
    c.time += c.deltaTime;
    c.accumulator += c.deltaTime;
    ++frameCount_;
}

// Takes every whole step out of the accumulator, but returns no more than the cap. A frame of 1/3
// s with no carry has floor(16.67) = 16 steps due: 8 are returned, the other 8 are lost, and about
// 0.013 s carries on.
int Time::TakeFixedSteps() {
    Clock& c = clock();
    // A quotient of 2.99995 counts as 3 here. The subtraction can then fall just below zero, hence
    // the clamp on the carry.
    double due = std::floor(c.accumulator / c.fixedDeltaTime + kStepTolerance);
    // Beyond the cap the whole steps are dropped; the fraction carries on.
    c.accumulator = std::max(0.0, c.accumulator - due * c.fixedDeltaTime);
    // Capped while still a double, so a huge count cannot overflow the int.
    return static_cast<int>(std::min(due, static_cast<double>(kMaxFixedStepsPerFrame)));
}

// Moves fixedTime on first, so code inside the step reads the time the step reaches. Pair it with
// EndFixedStep, or deltaTime() and time() keep returning the fixed values.
void Time::BeginFixedStep() {
    Clock& c = clock();
    c.inFixedStep = true;
    c.fixedTime += c.fixedDeltaTime;
}

void Time::EndFixedStep() {
    clock().inFixedStep = false;
}

void Time::SetRealtimeSource(std::function<double()> secondsSinceStartup) {
    clock().realtimeSource = std::move(secondsSinceStartup);
}

// This drops the realtime source as well, so realtimeSinceStartup goes back to summing frame
// deltas until a source is set again.
void Time::Reset() {
    clock() = Clock{};
    frameCount_ = 0;
}

namespace {
const ProgramState::SignUp kClockSignUp{ProgramState::Part::Engine, &Time::Reset};
}  // namespace

}  // namespace Platform
