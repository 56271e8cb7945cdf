// The frame clock: frame delta, game time, fixed steps of 0.02 s, frame count, time scale.
//
// The engine drives it: BeginFrame(dt) at the start of every frame, then TakeFixedSteps() says
// how many fixed steps are due. Each frame runs floor((carry + dt) / fixedDeltaTime) of them and
// carries the rest, so frames of 0.05 s give 2, 3, 2, 3, ...; at most kMaxFixedStepsPerFrame per
// frame, so one long stall cannot snowball into ever longer frames.
//
//   transform->SetPosition(position + velocity * Time::deltaTime());
//   if (Time::time() >= timeLimit) EndLevel();
#pragma once

#include <functional>

namespace Platform {

class Time {
public:
    static constexpr int kMaxFixedStepsPerFrame = 8;

    // Seconds since the previous frame, scaled by timeScale and capped at maximumDeltaTime.
    // Inside FixedUpdate it is fixedDeltaTime.
    static float deltaTime();
    static float unscaledDeltaTime();
    // Scaled game seconds at the start of this frame (inside FixedUpdate: fixedTime).
    static float time();
    static float unscaledTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    // Game seconds reached by the current (or last) fixed step: 0.02 in the first one.
    static float fixedTime();
    static bool inFixedTimeStep();
    // Frames begun since boot: 0 while the first scene wakes, 1 in the first frame. Inline: the
    // engine reads it for every script it calls.
    static int frameCount() { return frameCount_; }
    // Wall-clock seconds since boot; the headless clock counts the chosen frame deltas.
    static float realtimeSinceStartup();

    static float timeScale();
    static void SetTimeScale(float scale);
    // A frame never advances game time by more than this (default 1/3 s), so a stall on the
    // desktop does not fling everything forward.
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);

    // --- driven by the engine loop ---
    static void BeginFrame(float unscaledDeltaSeconds);
    // Fixed steps due this frame; consumes them from the carry.
    static int TakeFixedSteps();
    static void BeginFixedStep();
    static void EndFixedStep();
    // A real clock for desktop backends; without one realtimeSinceStartup sums frame deltas.
    static void SetRealtimeSource(std::function<double()> secondsSinceStartup);
    // Back to boot state (tests).
    static void Reset();

private:
    static inline int frameCount_ = 0;
};

}  // namespace Platform
