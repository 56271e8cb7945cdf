/*
 * Drives the frame clock by hand, without a running game: BeginFrame takes the length of a frame,
 * and TakeFixedSteps then tells how many fixed steps are due in it. BeginFixedStep and
 * EndFixedStep switch deltaTime to the fixed length and back. The clock is shared by the whole
 * process, so the fixture resets it around each test, and some tests reset it midway to drop the
 * time carried over.
 */
#include "platform/time/time.h"

#include <gtest/gtest.h>

#include <vector>

using Platform::Time;

namespace {

// Time left over from one call carries into the next unless the clock is reset in between.
std::vector<int> FixedStepsFor(const std::vector<float>& frames) {
    std::vector<int> steps;
    for (float dt : frames) {
        Time::BeginFrame(dt);
        steps.push_back(Time::TakeFixedSteps());
    }
    return steps;
}

class TimeTest : public ::testing::Test {
protected:
    void SetUp() override { Time::Reset(); }
    void TearDown() override { Time::Reset(); }
};

}  // namespace

TEST_F(TimeTest, FixedStepsCarryTheRemainder) {
    // At 0.02 s a step, the first 0.05 s gives 2 steps and leaves 0.01; the next frame then has
    // 0.06, which gives 3 and leaves nothing.
    EXPECT_EQ(FixedStepsFor({0.05f, 0.05f, 0.05f, 0.05f, 0.05f, 0.05f}),
              (std::vector<int>{2, 3, 2, 3, 2, 3}));
    Time::Reset();
    // 1/60 s frames: a step on five frames out of six.
    EXPECT_EQ(FixedStepsFor({1 / 60.f, 1 / 60.f, 1 / 60.f, 1 / 60.f, 1 / 60.f, 1 / 60.f}),
              (std::vector<int>{0, 1, 1, 1, 1, 1}));
    Time::Reset();
    EXPECT_EQ(FixedStepsFor({0.02f, 0.02f, 0.04f}), (std::vector<int>{1, 1, 2}));
}

TEST_F(TimeTest, AStallIsCappedAndNotCarriedOn) {
    // Raised so that the 1 s frame is not shortened first: it holds 50 steps' worth of time and
    // meets the step cap instead. The excess is dropped, so the next 0.02 s gives a single step.
    Time::SetMaximumDeltaTime(10);
    EXPECT_EQ(FixedStepsFor({1.0f, 0.02f}), (std::vector<int>{Time::kMaxFixedStepsPerFrame, 1}));
}

TEST_F(TimeTest, FrameClockScalesAndClamps) {
    Time::BeginFrame(0.1f);
    EXPECT_EQ(Time::frameCount(), 1);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.1f);
    Time::SetTimeScale(0.5f);
    Time::BeginFrame(0.1f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
    // Game time adds the scaled frames, 0.1 + 0.05, while real time adds the unscaled ones, 0.1 +
    // 0.1.
    EXPECT_FLOAT_EQ(Time::time(), 0.15f);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 0.2f);
    Time::SetTimeScale(1);
    Time::BeginFrame(5.0f);  // a stall: game time moves by at most maximumDeltaTime
    EXPECT_FLOAT_EQ(Time::deltaTime(), Time::maximumDeltaTime());
    Time::Reset();
    Time::SetTimeScale(0);
    Time::BeginFrame(0.1f);
    EXPECT_EQ(Time::TakeFixedSteps(), 0);  // paused: no fixed steps either
}

TEST_F(TimeTest, InsideAFixedStepDeltaIsTheFixedDelta) {
    Time::BeginFrame(0.05f);
    ASSERT_EQ(Time::TakeFixedSteps(), 2);
    Time::BeginFixedStep();
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.02f);
    EXPECT_FLOAT_EQ(Time::fixedTime(), 0.02f);
    Time::EndFixedStep();
    // The frame's own delta must be back for the code that runs after the fixed steps.
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
}
