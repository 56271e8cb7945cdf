// The frame loop every run shares: what ends it, what it feeds, how it steps, and the frame
// statistics it keeps in fixed memory.
#include "app/frame_loop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "platform/app/application.h"
#include "platform/time/time.h"
#include "support/headless_game.h"

namespace App {
namespace {

// Drives the frame loop over a headless game, and its clock and statistics on their own with
// made-up times. The loop tests set the loop's limit and callbacks first, then let Run step the
// engine and compare what it returns with the engine's own frame count and time. The clock is
// handed time points instead of waiting for real ones, so thirty seconds away cost the test
// nothing.
constexpr float kDt = 1.0f / 60.0f;

TEST(FrameLoop, EndsAtMaxFramesAfterAFrameThatSaysSoOrOnceTheAppQuits) {
    struct Case {
        const char* name;
        // No value means no limit, while 0 is a limit that is already reached: the "zero frames"
        // case must return without running a frame.
        std::optional<long> maxFrames;
        long endAfter;   // afterFrame answers false after this frame; 0: never
        long quitAfter;  // Application::Quit after this frame; 0: never
        long frames;
    };
    for (const Case& c : {Case{"max frames", 5, 0, 0, 5}, Case{"after frame", 9, 3, 0, 3},
                          Case{"quit", std::nullopt, 0, 4, 4}, Case{"zero frames", 0, 0, 0, 0}}) {
        // A new game for each case, because the engine's frame count is compared with this case's
        // frames alone.
        TestSupport::HeadlessGame game;
        ASSERT_TRUE(game.Boot([] {}));
        FrameLoop loop(game.engine(), FrameClock::Fixed(kDt));
        loop.maxFrames = c.maxFrames;
        loop.afterFrame = [&] {
            if (loop.frames() == c.quitAfter) Platform::Application::Quit();
            // Inside afterFrame the count already includes the frame just run, so it starts at 1
            // and an endAfter of 0 never matches.
            return loop.frames() != c.endAfter;
        };
        EXPECT_EQ(loop.Run(), c.frames) << c.name;
        EXPECT_EQ(Platform::Time::frameCount(), c.frames) << c.name;
        // An ended loop runs no more frames.
        EXPECT_FALSE(loop.Frame()) << c.name;
        EXPECT_EQ(loop.frames(), c.frames) << c.name;
        EXPECT_EQ(loop.stats().count(), c.frames) << c.name;
    }
}

TEST(FrameLoop, FeedsEachFrameWithTheGameTimeItWillReach) {
    TestSupport::HeadlessGame game;
    ASSERT_TRUE(game.Boot([] {}));
    FrameLoop loop(game.engine(), FrameClock::Fixed(kDt));
    loop.maxFrames = 3;
    std::vector<double> fed;
    std::vector<double> reached;
    loop.feedInput = [&](double frameTime) { fed.push_back(frameTime); };
    loop.afterFrame = [&] {
        reached.push_back(Platform::Time::time());
        return true;
    };
    loop.Run();
    ASSERT_EQ(fed.size(), 3u);
    // Compared exactly, not within a tolerance: the time given to feedInput before a step must be
    // the very double the engine holds after it.
    EXPECT_EQ(fed, reached);
    EXPECT_FLOAT_EQ(static_cast<float>(fed[2]), 3 * kDt);
}

TEST(FrameClock, RealTimeStepsNominallyFirstAndAfterAResume) {
    using Clock = FrameClock::Clock;
    bool resumed = false;
    FrameClock clock = FrameClock::RealTime([&] { return resumed; });
    const Clock::time_point start = Clock::now();
    EXPECT_FLOAT_EQ(clock.Next(start), FrameClock::kNominalStep);
    EXPECT_NEAR(clock.Next(start + std::chrono::milliseconds(25)), 0.025f, 1e-6f);
    resumed = true;
    // A resume replaces the measured 29.975 s by one nominal step, so the game does not leap over
    // the time away.
    EXPECT_FLOAT_EQ(clock.Next(start + std::chrono::seconds(30)), FrameClock::kNominalStep);
    resumed = false;
    // The 10 ms count from the resumed call, which shows that call moved the clock's reference
    // point although its own gap was dropped.
    EXPECT_NEAR(clock.Next(start + std::chrono::seconds(30) + std::chrono::milliseconds(10)), 0.01f,
                1e-5f);
    EXPECT_FLOAT_EQ(FrameClock::Fixed(0.5f).Next(start), 0.5f);
}

TEST(FrameStats, RecentMeanMedianAndWorstOverAnyNumberOfFrames) {
    FrameStats stats;
    EXPECT_EQ(stats.RecentMean(), 0);
    EXPECT_EQ(stats.SteadyMedian(), 0);
    // The first frame alone stands for the steady ones.
    stats.Add(250);
    EXPECT_EQ(stats.SteadyMedian(), 250);
    EXPECT_EQ(stats.SteadyWorst(), 250);

    // Many more frames than the recent window holds: the figures describe the steady ones.
    std::mt19937 random(3);
    std::uniform_real_distribution<double> ms(4, 40);
    std::vector<double> steady;
    for (int i = 0; i < 100'001; ++i) {
        steady.push_back(ms(random));
        stats.Add(steady.back());
    }
    EXPECT_EQ(stats.count(), 100'002);
    EXPECT_EQ(stats.first(), 250);
    EXPECT_EQ(stats.last(), steady.back());
    // The 250 ms first frame would win if it still counted, as the others stay within 40 ms.
    EXPECT_EQ(stats.SteadyWorst(), *std::max_element(steady.begin(), steady.end()));
    std::vector<double> sorted = steady;
    // With 100,001 values the middle one is at index 50,000.
    std::nth_element(sorted.begin(), sorted.begin() + 50'000, sorted.end());
    // The median may be off by 0.2 percent, about 0.04 ms at 22 ms, whereas the worst frame above
    // must be exact.
    EXPECT_NEAR(stats.SteadyMedian(), sorted[50'000], sorted[50'000] * 0.002);
    double lastTen = 0;
    for (std::size_t i = steady.size() - 10; i < steady.size(); ++i) lastTen += steady[i];
    EXPECT_NEAR(stats.RecentMean(10), lastTen / 10, 1e-9);
    double lastWindow = 0;
    for (std::size_t i = steady.size() - FrameStats::kRecentFrames; i < steady.size(); ++i)
        lastWindow += steady[i];
    // Asking for more frames than the window holds gives the mean of the whole window.
    EXPECT_NEAR(stats.RecentMean(100'000), lastWindow / FrameStats::kRecentFrames, 1e-9);
}

}  // namespace
}  // namespace App
