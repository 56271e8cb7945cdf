// The frame loop: the clock's step, the input fed, the engine stepped, the end conditions.
#include "app/frame_loop.h"

#include "app/interrupts.h"
#include "platform/time/time.h"

namespace App {

FrameClock FrameClock::Fixed(float dt) {
    FrameClock clock;
    clock.fixed_ = dt;
    return clock;
}

FrameClock FrameClock::RealTime(std::function<bool()> resumed) {
    FrameClock clock;
    clock.resumed_ = std::move(resumed);
    return clock;
}

float FrameClock::Next(Clock::time_point now) {
    if (fixed_) return *fixed_;
    const std::optional<Clock::time_point> last = last_;
    last_ = now;
    // Asked every frame, so that a resume seen on the first frame is not left for the next.
    const bool resumed = resumed_ && resumed_();
    if (!last || resumed) return kNominalStep;
    return std::chrono::duration<float>(now - *last).count();
}

FrameLoop::FrameLoop(Platform::Engine& engine, FrameClock clock)
    : engine_(engine), clock_(std::move(clock)) {}

long FrameLoop::Run() {
    GracefulInterrupts graceful;
    while (Frame()) {
    }
    return frames_;
}

bool FrameLoop::Frame() {
    if (ended_ || !MayGoOn()) {
        ended_ = true;
        return false;
    }
    const FrameClock::Clock::time_point begin = FrameClock::Clock::now();
    const float dt = clock_.Next(begin);
    if (feedInput) feedInput(Platform::Time::time() + dt);
    engine_.Step(dt);
    ++frames_;
    stats_.Add(std::chrono::duration<double, std::milli>(FrameClock::Clock::now() - begin).count());
    if ((afterFrame && !afterFrame()) || !MayGoOn()) ended_ = true;
    return !ended_;
}

bool FrameLoop::MayGoOn() const {
    return engine_.running() && !StopRequested() && (!maxFrames || frames_ < *maxFrames);
}

bool FrameLoop::StopRequested() {
    return Interrupted();
}

}  // namespace App
