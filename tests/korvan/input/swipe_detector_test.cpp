// Swipes: one frame's movement against the threshold in inches, single-shot and continuous
// detectors across touches, touches that began on UI, and a real finger flicked through the
// engine's frames.
#include "korvan/input/swipe_detector.h"

#include <gtest/gtest.h>

#include "input_test_support.h"
#include "korvan/input/fake_input.h"

namespace {

using Korvan::Input::FakeInput;
using Korvan::Input::Finger;
using Korvan::Input::SwipeDetector;
using Korvan::Input::SwipeDirection;
using Korvan::Input::SwipeResult;
using Platform::Vector2;
using Platform::Vector2Int;
using Platform::Vector3;

// 100 dots per inch: a threshold of half an inch is 50 pixels in one frame.
class SwipeDetectorTest : public InputTestSupport::InputTest {
protected:
    void SetUp() override { Boot(/*mobile=*/false, /*dpi=*/100); }

    static constexpr float kThreshold = 0.5f;

    // One frame of a held touch moving by `delta` from (500, 500).
    static Finger MovedBy(Vector2 delta, bool startedOnUI = false) {
        Finger f = FakeInput::StartWithDownThisFrame({500, 500, 0}, startedOnUI);
        FakeInput::MoveFinger(f, {500 + delta.x, 500 + delta.y, 0}, false);
        return f;
    }
};

TEST_F(SwipeDetectorTest, OneFramesMovementIsClassifiedAgainstTheThreshold) {
    struct Case {
        Vector2 delta;
        SwipeDirection expected;
    };
    const Case cases[] = {
        {{50, 0}, SwipeDirection::None},  // exactly the threshold is no swipe
        {{49, -49}, SwipeDirection::None},
        {{51, 0}, SwipeDirection::Right},
        {{-51, 3}, SwipeDirection::Left},
        {{10, 51}, SwipeDirection::Up},  // one axis above it is enough
        {{0, -51}, SwipeDirection::Down},
        {{60, 60}, SwipeDirection::Up},  // an exact diagonal counts as vertical
        {{-60, -60}, SwipeDirection::Down},
        {{60, -59}, SwipeDirection::Right},
    };
    for (const Case& c : cases) {
        for (bool once : {true, false}) {
            SwipeDetector detector = SwipeDetector::New(once, kThreshold);
            EXPECT_EQ(detector.DetectSwipe(MovedBy(c.delta)), c.expected)
                << c.delta.x << ", " << c.delta.y << (once ? " single-shot" : " continuous");
        }
    }

    // The first frame of a touch has not moved, wherever it is.
    SwipeDetector detector = SwipeDetector::New(true, kThreshold);
    EXPECT_EQ(detector.DetectSwipe(FakeInput::StartWithDownThisFrame({900, 10, 0}, false)),
              SwipeDirection::None);
    // Nor does a finger that is not held.
    Finger ended = MovedBy({200, 0});
    FakeInput::EndWithUpThisFrame(ended, false);
    ended.oldPos = ended.pos - Vector2(200, 0);
    EXPECT_EQ(detector.DetectSwipe(ended), SwipeDirection::None);
}

TEST_F(SwipeDetectorTest, SingleShotSwipesOncePerTouchAndRearmsOffUI) {
    SwipeDetector detector = SwipeDetector::New(true, kThreshold);
    Finger f = FakeInput::StartWithDownThisFrame({500, 500, 0}, false);
    EXPECT_EQ(detector.DetectSwipe(f), SwipeDirection::None);
    FakeInput::MoveFinger(f, {600, 500, 0}, false);
    EXPECT_EQ(detector.DetectSwipe(f), SwipeDirection::Right);
    FakeInput::MoveFinger(f, {400, 500, 0}, false);
    EXPECT_EQ(detector.DetectSwipe(f), SwipeDirection::None);
    EXPECT_TRUE(detector.done);

    // A touch that begins on UI neither re-arms the detector nor swipes.
    Finger onUI = FakeInput::StartWithDownThisFrame({500, 500, 0}, true);
    detector.DetectSwipe(onUI);
    EXPECT_TRUE(detector.done);
    FakeInput::MoveFinger(onUI, {300, 500, 0}, false);
    EXPECT_EQ(detector.DetectSwipe(onUI), SwipeDirection::None);

    Finger next = FakeInput::StartWithDownThisFrame({500, 500, 0}, false);
    EXPECT_EQ(detector.DetectSwipe(next), SwipeDirection::None);
    FakeInput::MoveFinger(next, {400, 500, 0}, false);
    EXPECT_EQ(detector.DetectSwipe(next), SwipeDirection::Left);
}

TEST_F(SwipeDetectorTest, ContinuousReportsEachChangeOfDirectionEvenAcrossTouches) {
    SwipeDetector detector = SwipeDetector::New(false, kThreshold);
    Finger f = FakeInput::StartWithDownThisFrame({500, 500, 0}, false);
    const struct {
        float x;
        SwipeDirection expected;
    } steps[] = {
        {400, SwipeDirection::Left},  {300, SwipeDirection::None}, {310, SwipeDirection::None},
        {400, SwipeDirection::Right}, {300, SwipeDirection::Left},
    };
    for (const auto& step : steps) {
        FakeInput::MoveFinger(f, {step.x, 500, 0}, false);
        EXPECT_EQ(detector.DetectSwipe(f), step.expected) << step.x;
    }

    // The last direction outlives the touch: a new touch's first Left is a repeat.
    Finger next = FakeInput::StartWithDownThisFrame({500, 500, 0}, false);
    detector.DetectSwipe(next);
    FakeInput::MoveFinger(next, {400, 500, 0}, false);
    EXPECT_EQ(detector.DetectSwipe(next), SwipeDirection::None);
    FakeInput::MoveFinger(next, {400, 600, 0}, false);
    EXPECT_EQ(detector.DetectSwipe(next), SwipeDirection::Up);
}

TEST_F(SwipeDetectorTest, ARealFlickThroughTheFrames) {
    SwipeDetector detector = SwipeDetector::New(true, kThreshold);
    std::vector<SwipeDirection> swipes;
    eachFrame = [&] {
        swipes.push_back(detector.DetectSwipe(Korvan::Input::FingerInput::Default()));
    };

    game.FingerDown({500, 500});
    game.Step();
    game.FingerMove({530, 500});  // a slow start
    game.Step();
    game.FingerMove({630, 520});  // the flick
    game.Step();
    game.FingerMove({800, 520});
    game.Step();
    game.FingerUp();
    game.Step();
    EXPECT_EQ(swipes, (std::vector<SwipeDirection>{SwipeDirection::None, SwipeDirection::None,
                                                   SwipeDirection::Right, SwipeDirection::None,
                                                   SwipeDirection::None}));
}

TEST(SwipeResultTest, DirectionsAsGridSteps) {
    const struct {
        SwipeDirection direction;
        Vector2Int step;
    } cases[] = {
        {SwipeDirection::Left, {-1, 0}}, {SwipeDirection::Right, {1, 0}},
        {SwipeDirection::Up, {0, 1}},    {SwipeDirection::Down, {0, -1}},
        {SwipeDirection::None, {0, 0}},  {SwipeDirection::NumberOfDirections, {0, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SwipeResult(c.direction).DirVec2i(), c.step) << static_cast<int>(c.direction);
    }
}

}  // namespace
