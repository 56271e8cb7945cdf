// The kit's utilities: centimetres on screens with and without a density, tag lookups in both
// forms, parking a component and giving it back, and every hand driven at once.
#include "korvan/tutorial/tutorial_utils.h"

#include <gtest/gtest.h>

#include "korvan/ecs/tag.h"
#include "korvan/tutorial/tutorial_hand_comp.h"
#include "platform/time/time.h"
#include "tutorial_test_support.h"

namespace Korvan::Tutorial {
namespace {

using Ecs::Entity;
using Ecs::Tag;
using Ecs::TagComp;
using Platform::Vector2;

class TutorialUtilsTest : public Testing::TutorialTest {};

TEST_F(TutorialUtilsTest, CentimetresFollowTheScreensDensityAnd128WhenItReportsNone) {
    const struct {
        float dpi;
        float cm;
        float px;
    } cases[] = {
        {0, 1, 0.3937f * 128},  // no density reported
        {0, 2.54f, 128.0f * 2.54f * 0.3937f},
        {300, 1, 0.3937f * 300},
        {300, 0, 0},
    };
    Boot();
    for (const auto& c : cases) {
        game.backend().SetScreen(1000, 1000, c.dpi);
        game.Step();
        EXPECT_NEAR(TutorialUtils::CMtoScreen(c.cm), c.px, 1e-3f) << c.dpi << " dpi, " << c.cm;
    }
}

TEST_F(TutorialUtilsTest, TheLastTaggedEntityInIterationOrderOrNull) {
    const int car = Tag::Hash("TutorialCar");
    const int other = Tag::Hash("Other");
    Entity first = world->CreateEntity();
    first.AddComponent<TagComp>({car});
    Entity untagged = world->CreateEntity();
    untagged.AddComponent<TagComp>({other});
    Entity second = world->CreateEntity();
    second.AddComponent<TagComp>({car});
    // A later archetype is visited after the first one, whatever the creation order of rows.
    Entity withHand = world->CreateEntity();
    withHand.AddComponent<TutorialHandComp>();
    withHand.AddComponent<TagComp>({car});

    EXPECT_EQ(TutorialUtils::GetEntityWithTag(*world, "TutorialCar"), withHand);
    EXPECT_EQ(TutorialUtils::GetEntityWithTag(*world, "Other"), untagged);
    // The filter's own condition narrows the search.
    EXPECT_EQ(
        TutorialUtils::GetEntityWithTag(world->Q().Exclude<TutorialHandComp>(), "TutorialCar"),
        second);
    EXPECT_EQ(TutorialUtils::GetEntityWithTag(world->Q(), "TutorialCar"), withHand);

    // Missing pieces: a known tag nobody carries, and a name never used, which stays unknown.
    Tag::Hash("Unused");
    for (const char* missing : {"Unused", "NeverSeen"}) {
        EXPECT_TRUE(TutorialUtils::GetEntityWithTag(*world, missing).IsNull()) << missing;
        EXPECT_TRUE(TutorialUtils::GetEntityWithTag(world->Q(), missing).IsNull()) << missing;
    }
    EXPECT_FALSE(Tag::tagNameToTagHash.contains("NeverSeen"));
}

TEST_F(TutorialUtilsTest, AParkedComponentComesBackWithItsValue) {
    Entity car = world->CreateEntity();
    car.AddComponent<TagComp>({7});
    Entity bus = world->CreateEntity();
    bus.AddComponent<TagComp>({9});

    TutorialUtils::DisableComp<TagComp>("car", car);
    TutorialUtils::DisableComp<TagComp>("bus", bus);
    EXPECT_FALSE(car.HasComponent<TagComp>());
    EXPECT_FALSE(bus.HasComponent<TagComp>());

    TutorialUtils::EnableComp<TagComp>("car", car);
    EXPECT_EQ(car.GetComponent<TagComp>().tagHash, 7);
    EXPECT_FALSE(TutorialUtils::disabledComps.contains("car"));
    EXPECT_TRUE(TutorialUtils::disabledComps.contains("bus"));

    // A freed id takes a new value.
    car.GetComponent<TagComp>().tagHash = 8;
    TutorialUtils::DisableComp<TagComp>("car", car);
    TutorialUtils::EnableComp<TagComp>("car", car);
    EXPECT_EQ(car.GetComponent<TagComp>().tagHash, 8);
}

TEST_F(TutorialUtilsTest, EveryHandShowsHidesPressesAndMoves) {
    Boot();
    const TutorialHandComp& h = hand;
    struct Look {
        bool finger;
        const char* sprite;
        bool effect;
    };
    auto look = [&] {
        return Look{h.fingerImage->enabled(), h.fingerImage->sprite.name.c_str(),
                    h.clickEffect->activeSelf()};
    };

    TutorialUtils::ClickHand(*world);
    Look l = look();
    EXPECT_TRUE(l.finger && l.effect);
    EXPECT_STREQ(l.sprite, "hand_down");

    TutorialUtils::HideHand(*world);
    l = look();
    EXPECT_FALSE(l.finger || l.effect);

    TutorialUtils::HoverHand(*world);
    l = look();
    EXPECT_TRUE(l.finger);
    EXPECT_FALSE(l.effect);
    EXPECT_STREQ(l.sprite, "hand_idle");

    TutorialUtils::ClickHand(*world);
    TutorialUtils::ShowHand(*world);  // shown, effect off, the look it had
    l = look();
    EXPECT_TRUE(l.finger);
    EXPECT_FALSE(l.effect);
    EXPECT_STREQ(l.sprite, "hand_down");

    TutorialUtils::MoveHand(*world, {120, 340});
    EXPECT_EQ(h.rectTransform->position(), Platform::Vector3(120, 340, 0));
}

}  // namespace
}  // namespace Korvan::Tutorial
