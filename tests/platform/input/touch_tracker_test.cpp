// Browser touches into frames: every finger's Began and Ended frames even when the page
// delivered both between two frames, fingers numbered as a phone numbers them whatever the
// browser's identifiers, moves as deltas, the first finger as the mouse; and the canvas's
// CSS-to-pixel mapping the touches go through.
#include "platform/input/touch_tracker.h"

#include <gtest/gtest.h>

#include "platform/backends/web/canvas_scale.h"

namespace Platform {
namespace {

TEST(TouchTracker, ATapBetweenTwoFramesStillShowsItsBeganAndEndedFrames) {
    TouchTracker tracker;
    // Safari's identifiers are large numbers: the framework indexes tables by finger id.
    tracker.Start(2000000041, {100, 200});
    tracker.Move(2000000041, {130, 200});
    tracker.End(2000000041, {150, 210});

    TouchFrame first = tracker.TakeFrame();
    ASSERT_EQ(first.touches.size(), 1u);
    EXPECT_EQ(first.touches[0].fingerId, 0);
    EXPECT_EQ(first.touches[0].phase, TouchPhase::Began);
    EXPECT_EQ(first.touches[0].position, (Vector2{100, 200}));
    EXPECT_TRUE(first.primaryHeld);

    TouchFrame second = tracker.TakeFrame();
    ASSERT_EQ(second.touches.size(), 1u);
    EXPECT_EQ(second.touches[0].phase, TouchPhase::Ended);
    EXPECT_EQ(second.touches[0].position, (Vector2{150, 210}));
    EXPECT_EQ(second.touches[0].deltaPosition, (Vector2{50, 10}));
    EXPECT_FALSE(second.primaryHeld);
    EXPECT_EQ(second.primaryPosition, (Vector2{150, 210}));

    EXPECT_TRUE(tracker.TakeFrame().touches.empty());
    EXPECT_FALSE(tracker.anyDown());
}

TEST(TouchTracker, FingersMoveStayAndCancelEachUnderItsOwnNumber) {
    TouchTracker tracker;
    tracker.Start(10, {10, 10});
    tracker.TakeFrame();
    tracker.Start(15, {300, 40});
    tracker.Move(10, {25, 14});
    TouchFrame frame = tracker.TakeFrame();
    ASSERT_EQ(frame.touches.size(), 2u);
    EXPECT_EQ(frame.touches[0].fingerId, 0);
    EXPECT_EQ(frame.touches[0].phase, TouchPhase::Moved);
    EXPECT_EQ(frame.touches[0].deltaPosition, (Vector2{15, 4}));
    EXPECT_EQ(frame.touches[1].fingerId, 1);
    EXPECT_EQ(frame.touches[1].phase, TouchPhase::Began);
    // The mouse follows the first finger only.
    EXPECT_EQ(frame.primaryPosition, (Vector2{25, 14}));

    tracker.Cancel(15, {300, 40});
    // A move of a finger that is not down is ignored.
    tracker.Move(9, {1, 1});
    frame = tracker.TakeFrame();
    ASSERT_EQ(frame.touches.size(), 2u);
    EXPECT_EQ(frame.touches[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(frame.touches[1].phase, TouchPhase::Canceled);
    EXPECT_TRUE(frame.primaryHeld);

    // The number 1 is free again for the next finger; the first keeps 0.
    tracker.Start(16, {200, 50});
    frame = tracker.TakeFrame();
    ASSERT_EQ(frame.touches.size(), 2u);
    EXPECT_EQ(frame.touches[1].fingerId, 1);
    EXPECT_EQ(frame.touches[1].phase, TouchPhase::Began);

    // The first finger lifts: the second is no mouse, as it went down while the first was.
    tracker.End(10, {25, 14});
    tracker.End(16, {200, 50});
    frame = tracker.TakeFrame();
    EXPECT_FALSE(frame.primaryHeld);
    EXPECT_TRUE(tracker.TakeFrame().touches.empty());
}

TEST(TouchTracker, AnIdentifierUsedAgainWaitsForItsEndedFrame) {
    TouchTracker tracker;
    tracker.Start(3, {10, 10});
    tracker.TakeFrame();
    tracker.End(3, {10, 10});
    tracker.Start(3, {80, 90});  // the browser hands the number out again at once
    TouchFrame frame = tracker.TakeFrame();
    ASSERT_EQ(frame.touches.size(), 1u);
    EXPECT_EQ(frame.touches[0].phase, TouchPhase::Ended);
    frame = tracker.TakeFrame();
    ASSERT_EQ(frame.touches.size(), 1u);
    EXPECT_EQ(frame.touches[0].phase, TouchPhase::Began);
    EXPECT_EQ(frame.touches[0].fingerId, 0);
    EXPECT_EQ(frame.touches[0].position, (Vector2{80, 90}));
    // The new finger is the mouse again, as the first finger down once the old one is gone.
    EXPECT_TRUE(frame.primaryHeld);

    // A start for a finger that is still down (its end never came) closes it first.
    tracker.Start(3, {5, 5});
    frame = tracker.TakeFrame();
    ASSERT_EQ(frame.touches.size(), 1u);
    EXPECT_EQ(frame.touches[0].phase, TouchPhase::Canceled);
    EXPECT_EQ(tracker.TakeFrame().touches[0].phase, TouchPhase::Began);
}

TEST(TouchTracker, FingerIdsStayInRangeWhateverTheDeviceOrScriptGives) {
    // Scripted ids are kept when they are finger ids, renumbered otherwise.
    TouchTracker scripted(TouchTracker::Numbering::AsGiven);
    scripted.Start(5, {1, 1});
    scripted.Start(2147483647, {2, 2});
    scripted.Start(-7, {3, 3});
    TouchFrame frame = scripted.TakeFrame();
    ASSERT_EQ(frame.touches.size(), 3u);
    EXPECT_EQ(frame.touches[0].fingerId, 5);
    EXPECT_EQ(frame.touches[1].fingerId, 0);
    EXPECT_EQ(frame.touches[2].fingerId, 1);

    // More fingers down at once than there are ids: the extra ones are ignored.
    for (TouchTracker::Numbering numbering :
         {TouchTracker::Numbering::LowestFree, TouchTracker::Numbering::AsGiven}) {
        TouchTracker tracker(numbering);
        for (int id = 0; id < kMaxFingerId + 10; ++id) tracker.Start(1000 + id, {0, 0});
        const TouchFrame crowded = tracker.TakeFrame();
        EXPECT_EQ(crowded.touches.size(), static_cast<std::size_t>(kMaxFingerId + 1));
        for (const Touch& touch : crowded.touches) {
            EXPECT_GE(touch.fingerId, 0);
            EXPECT_LE(touch.fingerId, kMaxFingerId);
        }
    }
}

TEST(CanvasScale, CssPointsBecomePixelsFromTheBottomLeftAndBack) {
    struct Case {
        float cssWidth, cssHeight, ratio;
        int pixelWidth, pixelHeight;
        Vector2 css, canvas;
    };
    for (const Case& c : {
             Case{390, 844, 3, 1170, 2532, {0, 0}, {0, 2532}},
             Case{390, 844, 3, 1170, 2532, {195, 844}, {585, 0}},
             Case{390, 844, 1, 390, 844, {100, 44}, {100, 800}},
             Case{360.5f, 640, 2, 721, 1280, {360.5f, 320}, {721, 640}},
             // A page that reports no ratio is taken at one pixel per CSS pixel.
             Case{200, 100, 0, 200, 100, {50, 25}, {50, 75}},
         }) {
        SCOPED_TRACE(c.ratio);
        const CanvasScale scale = CanvasScale::For(c.cssWidth, c.cssHeight, c.ratio);
        EXPECT_EQ(scale.pixelWidth, c.pixelWidth);
        EXPECT_EQ(scale.pixelHeight, c.pixelHeight);
        const Vector2 canvas = scale.ToCanvas(c.css);
        EXPECT_NEAR(canvas.x, c.canvas.x, 1e-3f);
        EXPECT_NEAR(canvas.y, c.canvas.y, 1e-3f);
        const Vector2 back = scale.ToCss(canvas);
        EXPECT_NEAR(back.x, c.css.x, 1e-3f);
        EXPECT_NEAR(back.y, c.css.y, 1e-3f);
    }
    // A canvas not laid out yet still has a pixel.
    EXPECT_EQ(CanvasScale::For(0, 0, 2).pixelWidth, 1);
}

}  // namespace
}  // namespace Platform
