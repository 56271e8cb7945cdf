// The drag demonstration: the hand's walk along the path at a speed set by the path's length,
// its glide back, and with forced input a real finger turned into a drag that only goes forwards
// along the path and completes near its end.
#include "korvan/tutorial/drag_and_drop_tutorial.h"

#include <gtest/gtest.h>

#include <optional>

#include "tutorial_test_support.h"

namespace Korvan::Tutorial {
namespace {

using Platform::Vector2;
using State = DragAndDropTutorial::State;
using Testing::kPxPerCm;

class DragAndDropTutorialTest : public Testing::TutorialTest {
protected:
    // 700 pixels: 400 to the right, then 300 up.
    const std::vector<Vector2> path{{200, 200}, {600, 200}, {600, 500}};

    // Speeds and distances in pixels, handed over in centimetres.
    DragAndDropTutorial Make(bool forceInput, bool forceOnlyDragObject, float maxSpeed = 400,
                             float minSpeed = 200, float maxRange = 1400) {
        return DragAndDropTutorial(world.get(), path, forceInput, forceOnlyDragObject,
                                   maxSpeed / kPxPerCm, minSpeed / kPxPerCm, maxRange / kPxPerCm, 2,
                                   50 / kPxPerCm, 40 / kPxPerCm);
    }

    void Run(DragAndDropTutorial& drag) {
        eachFrame = [&drag] { drag.Update(); };
    }

    Vector2 HandAt() const { return hand.rectTransform->position().xy(); }
    bool Pressing() const {
        return hand.fingerImage->sprite == hand.down && hand.clickEffect->activeSelf();
    }

    static constexpr float kDt = 0.02f;
};

void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 0.02f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.02f) << what;
}

TEST_F(DragAndDropTutorialTest, TheHandPressesAlongThePathThenGlidesBackRaised) {
    Boot();
    DragAndDropTutorial drag = Make(false, false);
    Run(drag);

    // Half the range: halfway between the speeds, 300 px/s, 6 pixels a frame.
    game.Step(50, kDt);
    ExpectNear(HandAt(), {500, 200}, "after 300 pixels");
    EXPECT_TRUE(Pressing());

    // 700 pixels take 117 frames; the frame that reaches the end still shows it there pressing.
    game.Step(66, kDt);
    EXPECT_FALSE(drag.handInReturnState);
    game.Step(1, kDt);
    EXPECT_TRUE(drag.handInReturnState);
    ExpectNear(HandAt(), {600, 500}, "at the end");

    // Back in a straight line at twice the top speed, 16 pixels a frame, raised.
    game.Step(1, kDt);
    ExpectNear(HandAt(), {600 - 0.8f * 16, 500 - 0.6f * 16}, "gliding back");
    EXPECT_FALSE(Pressing());
    EXPECT_EQ(hand.fingerImage->sprite, hand.idle);

    // 500 pixels: the 32nd frame lands on the start, and the walk begins again.
    game.Step(30, kDt);
    EXPECT_TRUE(drag.handInReturnState);
    game.Step(1, kDt);
    EXPECT_FALSE(drag.handInReturnState);
    ExpectNear(HandAt(), {200, 200}, "back at the start");
    game.Step(1, kDt);
    ExpectNear(HandAt(), {206, 200}, "walking again");
    EXPECT_TRUE(Pressing());
    EXPECT_FALSE(drag.done);
}

TEST_F(DragAndDropTutorialTest, TheWalkingSpeedGrowsWithThePathUpToItsRange) {
    Boot();
    const struct {
        float maxRange;
        float pixelsPerSecond;
    } cases[] = {
        {1400, 300},  // half the range
        {700, 400},   // the whole range
        {350, 400},   // beyond it
        {0, 400},     // no range: the top speed, not a division by zero
    };
    for (const auto& c : cases) {
        DragAndDropTutorial drag = Make(false, false, 400, 200, c.maxRange);
        Run(drag);
        game.Step(10, kDt);
        ExpectNear(HandAt(), {200 + c.pixelsPerSecond * kDt * 10, 200}, "after ten frames");
        eachFrame = nullptr;
    }
}

TEST_F(DragAndDropTutorialTest, ForcedInputDragsOnlyForwardsAlongThePathFromItsStart) {
    Boot();
    DragAndDropTutorial drag = Make(true, false);
    Run(drag);

    // A touch away from the start is blanked for the game, the whole touch long.
    game.FingerDown({400, 700});
    game.Step(1, kDt);
    EXPECT_FALSE(last().down || last().downThisFrame);
    game.FingerMove({200, 200});
    game.Step(1, kDt);
    EXPECT_FALSE(last().down);
    EXPECT_EQ(drag.forceInputState, State::Down);
    game.FingerUp();
    game.Step(1, kDt);

    // Near the start: the game's touch begins on it.
    game.FingerDown({230, 210});
    game.Step(1, kDt);
    EXPECT_TRUE(last().downThisFrame && last().down);
    EXPECT_EQ(last().pos, Vector2(200, 200));
    EXPECT_EQ(drag.forceInputState, State::Drag);

    const struct {
        Vector2 finger;
        Vector2 dragged;
        const char* what;
    } moves[] = {
        {{235, 260}, {200, 200}, "too far from the path"},
        {{400, 230}, {400, 200}, "forwards, onto the nearest point"},
        {{300, 200}, {400, 200}, "backwards"},
        {{600, 300}, {600, 300}, "round the corner"},
    };
    Vector2 before{200, 200};
    for (const auto& m : moves) {
        game.FingerMove(m.finger);
        game.Step(1, kDt);
        // One held touch, each frame's movement its own.
        EXPECT_TRUE(last().down && !last().downThisFrame) << m.what;
        EXPECT_EQ(last().pos, m.dragged) << m.what;
        EXPECT_EQ(last().oldPos, before) << m.what;
        before = m.dragged;
    }
    ExpectNear(drag.handStartPosPathWalker.currentPosition, {600, 300}, "the hand's new start");

    // Let go short of the end: the object stays held where it got to.
    game.FingerUp();
    game.Step(2, kDt);
    EXPECT_TRUE(last().down);
    EXPECT_EQ(last().pos, Vector2(600, 300));
    EXPECT_EQ(drag.forceInputState, State::Drag);

    // A new touch carries on; letting go near the end drops the object on it.
    game.FingerDown({610, 470});
    game.Step(1, kDt);
    EXPECT_EQ(last().pos, Vector2(600, 470));
    EXPECT_FALSE(last().downThisFrame);
    game.FingerUp();
    game.Step(1, kDt);
    EXPECT_TRUE(last().upThisFrame && !last().down);
    EXPECT_EQ(last().pos, Vector2(600, 500));
    EXPECT_EQ(drag.forceInputState, State::Done);
    EXPECT_FALSE(drag.done);
    game.Step(1, kDt);
    EXPECT_TRUE(drag.done);
    EXPECT_FALSE(last().down || last().upThisFrame);
}

TEST_F(DragAndDropTutorialTest, OnlyTheDragObjectBlanksStillFingersAwayFromIt) {
    Boot();
    DragAndDropTutorial drag = Make(false, true);
    Run(drag);

    // 0.1 inch is 12.8 pixels a frame at 128 dots per inch.
    const struct {
        bool down;
        Vector2 at;
        bool seen;
        const char* what;
    } frames[] = {
        {true, {700, 700}, false, "a touch begins away from the object"},
        {false, {720, 700}, true, "it moves 20 pixels"},
        {false, {725, 700}, false, "it moves 5 pixels"},
        {false, {725, 700}, false, "it rests"},
    };
    for (const auto& f : frames) {
        if (f.down)
            game.FingerDown(f.at);
        else
            game.FingerMove(f.at);
        game.Step(1, kDt);
        EXPECT_EQ(last().down, f.seen) << f.what;
    }
    game.FingerUp();
    game.Step(1, kDt);
    game.FingerDown({230, 210});
    game.Step(2, kDt);
    EXPECT_TRUE(last().down) << "a still finger on the object";
    EXPECT_EQ(last().pos, Vector2(230, 210));
}

}  // namespace
}  // namespace Korvan::Tutorial
