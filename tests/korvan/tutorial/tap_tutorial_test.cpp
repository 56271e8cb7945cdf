// The tap step: a touch far from the point is ignored (and with forced input blanked), a touch
// near it completes the step and reaches the game as beginning on the point, and the hand
// hovers then presses over the point in a loop.
#include "korvan/tutorial/tap_tutorial.h"

#include <gtest/gtest.h>

#include "tutorial_test_support.h"

namespace Korvan::Tutorial {
namespace {

using Platform::Vector2;
using Testing::kPxPerCm;

class TapTutorialTest : public Testing::TutorialTest {
protected:
    static constexpr float kDt = 1.0f / 32;
    const Vector2 target{400, 600};

    // Within 50 pixels; raised for 8 frames, pressing for 4.
    TapTutorial Make(bool forceInput, TapTutorialCondition condition = nullptr) {
        return TapTutorial(world.get(), target, forceInput, 50 / kPxPerCm, 0.25f, 0.125f,
                           std::move(condition));
    }
};

TEST_F(TapTutorialTest, AFarTouchIsIgnoredOrBlankedAndANearOneBeginsOnThePoint) {
    Boot();
    for (bool force : {false, true}) {
        TapTutorial tap = Make(force);
        eachFrame = [&tap] { tap.Update(); };

        game.FingerDown({400, 700});
        game.Step(1, kDt);
        EXPECT_FALSE(tap.done);
        EXPECT_EQ(last().downThisFrame, !force) << (force ? "forced" : "free");
        game.FingerUp();
        game.Step(1, kDt);

        game.FingerDown({420, 630});
        game.Step(1, kDt);
        EXPECT_TRUE(tap.done);
        EXPECT_TRUE(last().downThisFrame);
        EXPECT_EQ(last().pos, target);
        EXPECT_EQ(last().oldPos, target) << "no movement within the touch's first frame";
        EXPECT_EQ(last().startPos, target);
        game.FingerUp();
        game.Step(1, kDt);
        eachFrame = nullptr;
    }
}

TEST_F(TapTutorialTest, AGivenConditionDecidesInsteadOfTheDistance) {
    Boot();
    bool allowed = false;
    TapTutorial tap = Make(true, [&allowed] { return allowed; });
    eachFrame = [&tap] { tap.Update(); };

    game.FingerDown(target);
    game.Step(1, kDt);
    EXPECT_FALSE(tap.done);
    EXPECT_FALSE(last().down) << "refused by the condition, so blanked";
    game.FingerUp();
    game.Step(1, kDt);

    allowed = true;
    game.FingerDown({900, 100});
    game.Step(1, kDt);
    EXPECT_TRUE(tap.done);
    EXPECT_EQ(last().pos, target);
}

TEST_F(TapTutorialTest, TheHandHoversThenPressesOverThePointInALoop) {
    Boot();
    TapTutorial tap = Make(false);
    eachFrame = [&tap] { tap.Update(); };

    std::string looks;
    for (int i = 0; i < 13; ++i) {
        game.Step(1, kDt);
        EXPECT_EQ(hand.rectTransform->position().xy(), target);
        const bool pressing = hand.fingerImage->sprite == hand.down;
        EXPECT_EQ(hand.clickEffect->activeSelf(), pressing);
        looks += pressing ? 'P' : 'h';
    }
    EXPECT_EQ(looks, "hhhhhhhPPPPhh");
}

}  // namespace
}  // namespace Korvan::Tutorial
