// Timer: elapsed time against a duration, advanced by the caller with each frame's delta.
//
//   Timer blink(0.5f);
//   if (blink.UpdateLooped(Platform::Time::deltaTime())) ToggleLight();   // true each 0.5 s
//   float t = blink.NormalizedTime();         // 0 to 1 through the current round
#pragma once

#include <string>

namespace Korvan::Core {

struct Timer {
    float duration = 0;
    float timer = 0;
    bool firtCompleteFlag = false;

    Timer() = default;
    explicit Timer(float duration) : duration(duration) {}

    // 1 for a zero duration; otherwise the fraction elapsed, capped at 1.
    float NormalizedTime() const;
    float TimePassed() const { return timer; }

    void Restart();
    // True when the timer had already run out before this call; the call that fills it returns
    // false. The elapsed time never passes the duration.
    bool Update(float deltaTime);
    // True on the call that reaches or passes the duration; the overshoot carries into the next
    // loop, and several whole loops in one call count as one.
    bool UpdateLooped(float deltaTime);

    // "elapsed/duration", as in 0.5/2.
    std::string ToString() const;
};

}  // namespace Korvan::Core
