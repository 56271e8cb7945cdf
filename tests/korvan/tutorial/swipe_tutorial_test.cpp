// The swipe step: done on the first frame that flicks the asked way, a flick the other way uses
// up the touch, and the hand runs its path, rests at the end and starts again.
#include "korvan/tutorial/swipe_tutorial.h"

#include <gtest/gtest.h>

#include "tutorial_test_support.h"

namespace Korvan::Tutorial {
namespace {

using Platform::Vector2;
using Platform::Vector2Int;
using Testing::kPxPerCm;

class SwipeTutorialTest : public Testing::TutorialTest {
protected:
    // Exact in binary, so frame counts do not hang on rounding: the rest is 16 frames.
    static constexpr float kDt = 1.0f / 32;

    // 256 px/s: 8 pixels a frame along a 200 pixel path (set in pixels, as centimetres would
    // come back a hair short of it).
    SwipeTutorial Make(Vector2Int target) {
        SwipeTutorial swipe(world.get(), target, {{300, 300}, {500, 300}}, 256 / kPxPerCm);
        EXPECT_NEAR(swipe.handSpeedInScreen, 256, 1e-3f);
        swipe.handSpeedInScreen = 256;
        return swipe;
    }
};

TEST_F(SwipeTutorialTest, NamesTheFourDirectionsForTheHint) {
    const struct {
        Vector2Int dir;
        const char* text;
    } cases[] = {{{0, 1}, "UP"},    {{0, -1}, "DOWN"}, {{-1, 0}, "LEFT"},
                 {{1, 0}, "RIGHT"}, {{1, 1}, ""},      {{0, 0}, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(SwipeTutorial::GetTextFromDir(c.dir), c.text) << c.dir.x << ", " << c.dir.y;
}

TEST_F(SwipeTutorialTest, DoneOnTheFirstFrameThatFlicksTheAskedWay) {
    Boot();  // 128 dots per inch: a flick beats 12.8 pixels in one frame
    SwipeTutorial swipe = Make({1, 0});
    EXPECT_EQ(swipe.text, "RIGHT");
    eachFrame = [&swipe] { swipe.Update(); };

    game.FingerDown({500, 500});
    game.Step(1, kDt);
    game.FingerMove({510, 500});
    game.Step(1, kDt);
    EXPECT_FALSE(swipe.done) << "10 pixels is a drag";
    game.FingerMove({530, 500});
    game.Step(1, kDt);
    EXPECT_TRUE(swipe.done);
}

TEST_F(SwipeTutorialTest, AFlickTheOtherWayUsesUpTheTouch) {
    Boot();
    SwipeTutorial swipe = Make({1, 0});
    eachFrame = [&swipe] { swipe.Update(); };

    game.FingerDown({500, 500});
    game.Step(1, kDt);
    game.FingerMove({480, 500});
    game.Step(1, kDt);
    game.FingerMove({520, 500});
    game.Step(1, kDt);
    EXPECT_FALSE(swipe.done);
    game.FingerUp();
    game.Step(1, kDt);

    game.FingerDown({500, 500});
    game.Step(1, kDt);
    game.FingerMove({520, 500});
    game.Step(1, kDt);
    EXPECT_TRUE(swipe.done);
}

TEST_F(SwipeTutorialTest, TheHandRunsThePathRestsAtTheEndAndStartsAgain) {
    Boot();
    SwipeTutorial swipe = Make({1, 0});
    eachFrame = [&swipe] { swipe.Update(); };
    auto handAt = [this] { return hand.rectTransform->position().xy(); };

    game.Step(1, kDt);
    EXPECT_EQ(handAt(), Vector2(308, 300));
    EXPECT_EQ(hand.fingerImage->sprite, hand.down);
    EXPECT_TRUE(hand.clickEffect->activeSelf());

    game.Step(24, kDt);
    EXPECT_EQ(handAt(), Vector2(500, 300));
    EXPECT_TRUE(swipe.handInReturnState);

    // Half a second of rest: sixteen frames fill the timer, the next one reports it.
    game.Step(16, kDt);
    EXPECT_TRUE(swipe.handInReturnState);
    game.Step(1, kDt);
    EXPECT_FALSE(swipe.handInReturnState);
    EXPECT_EQ(handAt(), Vector2(500, 300));

    game.Step(1, kDt);
    EXPECT_EQ(handAt(), Vector2(308, 300));
}

}  // namespace
}  // namespace Korvan::Tutorial
