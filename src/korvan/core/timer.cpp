// Timer stepping, one-shot and looped.
#include "korvan/core/timer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Korvan::Core {

float Timer::NormalizedTime() const {
    if (duration == 0) return 1;
    return std::min(timer / duration, 1.0f);
}

void Timer::Restart() {
    timer = 0;
    firtCompleteFlag = false;
}

bool Timer::Update(float deltaTime) {
    if (timer >= duration) return true;
    timer += deltaTime;
    if (timer >= duration) timer = duration;
    return false;
}

bool Timer::UpdateLooped(float deltaTime) {
    timer += deltaTime;
    if (timer < duration) return false;
    // An empty loop completes on every call; dividing by it would leave the timer at NaN.
    if (duration <= 0) {
        timer = 0;
        return true;
    }
    timer = std::clamp(timer - duration * std::floor(timer / duration), 0.0f, duration);
    return true;
}

std::string Timer::ToString() const {
    return fmt::format("{}/{}", timer, duration);
}

}  // namespace Korvan::Core
