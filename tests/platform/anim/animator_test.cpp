#include "platform/anim/animator.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/object/game_object.h"
#include "support/headless_game.h"

using Platform::Animator;
using Platform::GameObject;

namespace {

class AnimatorTest : public TestSupport::GameTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.Boot([] {}));
        animator = GameObject::Create("Panel")->AddScript<Animator>();
        animator->AddState("Empty", 0);
        animator->AddState("SettingsReveal", 0.5f, false, [this](float t) { shown.push_back(t); });
        animator->AddState("Idle", 1, true);
    }
    Animator* animator = nullptr;
    std::vector<float> shown;
};

}  // namespace

TEST_F(AnimatorTest, PlaysStatesByNameOrPathAndAdvancesEachFrame) {
    // The first state added is where a layer starts.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Empty"));

    animator->Play(Animator::StringToHash("Base Layer.SettingsReveal"));
    auto info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("SettingsReveal"));
    EXPECT_TRUE(info.IsName("Base Layer.SettingsReveal"));
    EXPECT_FALSE(info.IsName("Empty"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 0);
    EXPECT_FLOAT_EQ(info.length, 0.5f);

    game.Step(3, 0.125f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f);
    game.Step(2, 0.125f);
    // A one-shot state runs past 1 in time, its pose stays at the end.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.25f);
    EXPECT_EQ(shown, (std::vector<float>{0, 0.25f, 0.5f, 0.75f, 1, 1}));

    // Playing the current state again keeps its time; an explicit time restarts it.
    animator->Play("SettingsReveal");
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.25f);
    animator->Play("SettingsReveal", 0, 0);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0);

    // A looping state counts its loops.
    animator->Play("Idle");
    game.Step(5, 0.25f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.25f);

    // A state without length is over at the first advance.
    animator->Play("Empty");
    game.Step();
    EXPECT_GE(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1);
}

TEST_F(AnimatorTest, LayersAndUnknownStates) {
    int top = animator->AddLayer("Top");
    ASSERT_TRUE(animator->AddState("Blink", 1, false, {}, top));
    EXPECT_FALSE(animator->AddState("Blink", 1, false, {}, top));  // taken on that layer
    EXPECT_FALSE(animator->AddState("Lost", 1, false, {}, 7));

    // Layer -1 finds the layer that has the state; the others are untouched.
    animator->Play("Top.Blink", -1, 0.5f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(top).IsName("Blink"));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(top).normalizedTime, 0.5f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Empty"));

    animator->Play("Nowhere");
    animator->Play("Blink", 0);  // not on the base layer
    EXPECT_TRUE(game.log().Contains(Platform::LogLevel::Warning, "no state"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Empty"));
    EXPECT_FALSE(animator->GetCurrentAnimatorStateInfo(9).IsName("Empty"));
    EXPECT_EQ(animator->GetLayerName(top), "Top");
}
