// FrameLoop: the one frame loop of every run (headless, window, screenshot, solver, web page),
// read as a raylib example reads: set up, loop, shut down.
//
//   // initialisation: plan, boot the engine, open the trace...
//   FrameLoop loop(engine, FrameClock::Fixed(dt));          // or FrameClock::RealTime()
//   loop.maxFrames = options.frames;                          // none: no limit
//   loop.feedInput = [&](double frameTime) { script.Feed(backend, frameTime); };
//   loop.afterFrame = [&] { return level.get() != nullptr; };  // false ends the loop
//   loop.Run();                                               // the web page: loop.Frame()
//   // de-initialisation: summary, engine.Shutdown(), figures from loop.stats()
//
// The loop ends before a frame once the engine stops running (the app quit), a stop is requested
// from outside (Ctrl-C, SIGTERM: interrupts.h), or maxFrames have run; and after a frame whose
// afterFrame says so.
#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include "app/frame_stats.h"
#include "platform/engine/engine.h"

namespace App {

// How far each frame steps the game.
class FrameClock {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr float kNominalStep = 1.0f / 60.0f;

    // Every frame steps by `dt`: runs that repeat frame for frame (headless, scripts, --dt).
    static FrameClock Fixed(float dt);
    // Each frame steps by the real time since the previous one began. The first frame steps
    // kNominalStep, and so does any frame for which `resumed` answers true (a page shown again
    // after it was hidden, whose gap is no frame's time).
    static FrameClock RealTime(std::function<bool()> resumed = {});

    // The step of the frame beginning at `now`.
    float Next(Clock::time_point now);

private:
    std::optional<float> fixed_;
    std::function<bool()> resumed_;
    std::optional<Clock::time_point> last_;
};

class FrameLoop {
public:
    FrameLoop(Platform::Engine& engine, FrameClock clock);

    // Stops once this many frames have run; none: no limit.
    std::optional<long> maxFrames;
    // Before each frame, with the game time that frame will reach: hands the input due by then
    // to the backend (a script, the solver's swipes).
    std::function<void(double frameTime)> feedInput;
    // After each frame: false ends the loop (the level ended, the picture is taken...).
    std::function<bool()> afterFrame;

    // Runs frames until the loop ends; the number of frames run. A first Ctrl-C or SIGTERM ends
    // it after the current frame.
    long Run();
    // One frame, for hosts that call back once per frame (the browser); false once the loop has
    // ended (and then no frame runs).
    bool Frame();

    long frames() const { return frames_; }
    bool ended() const { return ended_; }
    // Each frame's time from its input to the end of its step (rendering included).
    const FrameStats& stats() const { return stats_; }

private:
    // Whether another frame may begin.
    bool MayGoOn() const;
    // Asked for from outside the game: the run ends after the current frame.
    static bool StopRequested();

    Platform::Engine& engine_;
    FrameClock clock_;
    FrameStats stats_;
    long frames_ = 0;
    bool ended_ = false;
};

}  // namespace App
