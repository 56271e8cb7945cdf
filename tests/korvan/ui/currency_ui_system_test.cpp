// Currency flights: pending amounts split into particles, the counter climbing as they land,
// amounts too small for a particle waiting, priorities between spawners, big amounts, and the
// counters' change detection.
#include "korvan/ui/currency_ui_system.h"

#include <gtest/gtest.h>

#include <vector>

#include "korvan/ui/bar_currency_test_world.h"
#include "korvan/ui/currency_serialized.h"
#include "platform/resources/template.h"

namespace Korvan::UI::Testing {
namespace {

using Platform::GameObject;
using Platform::RectTransform;

// The name matters: coins() recognises particles by the prefix "Coin".
const Platform::Template kCoin("Coin", [] {
    GameObject* go = GameObject::CreateUI("Coin");
    go->rectTransform()->SetSizeDelta({40, 40});
    go->AddScript<Bridge::GameObjectEntity>();
    return go;
});

// With both anchors at the lower left corner, the given position reads as canvas units from that
// corner.
RectTransform* MakeMarker(Platform::Transform* parent, Platform::Vector2 at) {
    GameObject* go = GameObject::CreateUI("Marker", parent);
    go->rectTransform()->SetAnchorMin({0, 0});
    go->rectTransform()->SetAnchorMax({0, 0});
    go->rectTransform()->SetAnchoredPosition(at);
    return go->rectTransform();
}

// The pointers are null until MakeCurrency fills them inside Boot, so the struct must outlive that
// call.
struct Currency {
    GameObject* data = nullptr;
    GameObject* spawner = nullptr;
    RectTransform* container = nullptr;
    RectTransform* target = nullptr;
};

// A currency with its spawner on an overlay canvas of 1080 x 1920 pixels.
void MakeCurrency(Currency& out, Platform::Canvas* canvas, int priority, int perParticle) {
    // This name and "CoinSpawner" also start with "Coin", but neither object is placed under the
    // canvas, so coins() does not count them.
    out.data = GameObject::Create("Coins");
    out.data->AddScript<Bridge::GameObjectEntity>();
    out.data->AddScript<CurrencyDataSerialized>();
    out.container = canvas->gameObject()->rectTransform();
    out.target = MakeMarker(canvas->transform(), {900, 1800});
    out.spawner = GameObject::Create("CoinSpawner");
    out.spawner->AddScript<Bridge::GameObjectEntity>();
    auto* spawner = out.spawner->AddScript<CurrencySpawnerSerialized>();
    // The spawner reaches its currency through the data object's GameObjectEntity, so that script
    // has to be added before this line.
    spawner->currencyDataEntity = out.data->GetScript<Bridge::GameObjectEntity>();
    spawner->component.container = out.container;
    spawner->component.spawnPos = MakeMarker(canvas->transform(), {540, 600});
    spawner->component.targetPos = out.target;
    spawner->component.prefab = kCoin;
    spawner->component.movementDuration = {0.2f, 0.6f};
    spawner->component.currencyPerCurrencyParticle = perParticle;
    spawner->component.priority = priority;
}

Platform::Canvas* MakeCanvas() {
    return GameObject::CreateUI("Canvas")->AddScript<Platform::Canvas>();
}

class CurrencyTest : public ::testing::Test, public BarCurrencyWorld {
protected:
    // The component is looked up again on each call, so the tests hold no reference to it across
    // frames in which entities come and go.
    CurrencyDataComp& data(const Currency& c) {
        return EntityOf(c.data).GetComponent<CurrencyDataComp>();
    }
    CurrencySpawnerComp& spawner(const Currency& c) {
        return EntityOf(c.spawner).GetComponent<CurrencySpawnerComp>();
    }
    int coins() {
        int n = 0;
        Platform::Transform* canvas = coin.container;
        // Particles are spawned straight into the container, next to the two markers. Matching a
        // prefix skips the markers and still accepts a particle whose name has a suffix.
        for (int i = 0; i < canvas->childCount(); ++i)
            n += canvas->GetChild(i)->gameObject()->name().starts_with("Coin") ? 1 : 0;
        return n;
    }

    Currency coin;
};

// The number of particles is the amount divided by the share, rounded down, and the last one also
// takes the remainder. So 25 by 10 gives two particles, 10 and 10 + 5 = 15, while 5 by 10 gives
// none. A zero share or a negative amount gives none either.
TEST(CurrencySplit, ParticlesCarryTheirShareAndTheLastOneTheRest) {
    struct Case {
        int amount;
        int per;
        std::vector<int> values;
    };
    const Case cases[] = {
        {25, 10, {10, 15}}, {30, 10, {10, 10, 10}}, {5, 10, {}}, {10, 10, {10}},
        {7, 0, {}},         {-20, 10, {}},
    };
    // One vector serves all the cases, so the split has to clear what the previous case left.
    // After {10, 10, 10} the next case expects it empty.
    std::vector<int> out;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.amount << " by " << c.per);
        CurrencyUISystem::SplitIntoParticles(c.amount, c.per, out);
        EXPECT_EQ(out, c.values);
    }
}

TEST_F(CurrencyTest, PendingAmountFliesInAsParticlesAndTheCounterClimbsAsTheyLand) {
    Boot([this] { MakeCurrency(coin, MakeCanvas(), 0, 10); });
    data(coin).Init(100, 0);
    // Update raises the value at once but holds the same amount back from display: the value is
    // 125, 25 is not ready, and 125 - 25 = 100 is shown.
    data(coin).Update(25);
    EXPECT_EQ(data(coin).value, 125);
    EXPECT_EQ(data(coin).DisplayValue(), 100);

    game.Step();
    EXPECT_EQ(coins(), 2);
    EXPECT_EQ(spawner(coin).liveParticles, 2);
    EXPECT_EQ(data(coin).liveParticleValues, 25);
    // What is in flight no longer counts as pending: 25 held back minus 25 carried by particles is
    // 0. This is what stops the next frame from spawning the same amount again.
    EXPECT_EQ(CurrencyUISystem::PendingAmount(data(coin)), 0);

    game.Step();
    EXPECT_EQ(coins(), 2) << "particles in flight are not spawned again";

    ASSERT_TRUE(game.StepUntil([&] { return spawner(coin).liveParticles < 2; }));
    // Both particles may land in the same frame, so the halfway value is checked only if one is
    // still flying. Either may land first, which shows 100 + 10 or 100 + 15.
    if (spawner(coin).liveParticles == 1) {
        const BigInteger shown = data(coin).DisplayValue();
        EXPECT_TRUE(shown == 110 || shown == 115) << shown;
    }
    ASSERT_TRUE(game.StepUntil([&] { return spawner(coin).liveParticles == 0; }));
    EXPECT_EQ(data(coin).DisplayValue(), 125);
    EXPECT_EQ(data(coin).notReadyToBeDisplayed, 0);
    EXPECT_EQ(data(coin).liveParticleValues, 0);
    // Landed where the counter is; the particles stay for their own components to remove.
    for (int i = 0; i < coin.container->childCount(); ++i) {
        Platform::Transform* child = coin.container->GetChild(i);
        if (child->gameObject()->name().starts_with("Coin")) {
            EXPECT_NEAR(child->position().x, coin.target->position().x, 1e-3f);
            EXPECT_NEAR(child->position().y, coin.target->position().y, 1e-3f);
        }
    }
}

TEST_F(CurrencyTest, LessThanOneParticleWorthStaysPending) {
    Boot([this] { MakeCurrency(coin, MakeCanvas(), 0, 10); });
    // The second argument is the part of the value not shown yet: 105 - 5 = 100. Five is less than
    // one particle's worth of 10, so it stays held back for all five frames.
    data(coin).Init(105, 5);
    game.Step(5);
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(data(coin).DisplayValue(), 100);
}

TEST_F(CurrencyTest, OnlyTheHighestActivePriorityFliesUntilItIsDone) {
    Currency gem;
    Boot([&] {
        Platform::Canvas* canvas = MakeCanvas();
        // Both currencies share one canvas, and the higher number wins: the gems at 2 go before
        // the coins at 1.
        MakeCurrency(coin, canvas, 1, 10);
        MakeCurrency(gem, canvas, 2, 10);
    });
    data(coin).Init(0, 20);
    data(gem).Init(0, 30);

    game.Step();
    EXPECT_EQ(spawner(gem).liveParticles, 3);
    EXPECT_EQ(spawner(coin).liveParticles, 0);
    // The expectation sits inside the condition, so it is tested each time the condition is
    // polled, including the time the last gem has landed. The coins start only in the step after
    // that.
    ASSERT_TRUE(game.StepUntil([&] {
        EXPECT_EQ(spawner(coin).liveParticles, 0) << "waits while the gems fly";
        return spawner(gem).liveParticles == 0;
    }));
    game.Step();
    EXPECT_EQ(spawner(coin).liveParticles, 2);

    // A paused spawner keeps its pending amount and still holds back lower priorities.
    ASSERT_TRUE(game.StepUntil([&] { return spawner(coin).liveParticles == 0; }));
    spawner(gem).pause = true;
    data(gem).Update(10);
    data(coin).Update(10);
    // Each currency has 10 pending, enough for one particle, so only the pause and the priority
    // can keep both counts at 0.
    game.Step(3);
    EXPECT_EQ(spawner(gem).liveParticles, 0);
    EXPECT_EQ(spawner(coin).liveParticles, 0);
}

// The value is wider than 64 bits, but one round of particles is limited to what an int holds. The
// first round takes 2,147,483,647, which is 21 particles of 100,000,000 with the last one carrying
// 147,483,647. The remaining 852,516,353 is enough for eight more.
TEST_F(CurrencyTest, AmountsBeyondSixtyFourBitsAreKeptWhilePendingFliesInRounds) {
    Boot([this] { MakeCurrency(coin, MakeCanvas(), 0, 100'000'000); });
    const BigInteger huge = BigInteger(1) << 80;
    data(coin).Init(huge, 0);
    data(coin).Update(BigInteger(3'000'000'000LL));
    EXPECT_EQ(CurrencyUISystem::PendingAmount(data(coin)), 2'147'483'647) << "held to an int";
    game.Step();
    EXPECT_EQ(spawner(coin).liveParticles, 21);
    EXPECT_EQ(data(coin).liveParticleValues, 2'147'483'647);
    // The wait is for the held-back amount, not for the live particles, because that alone says
    // that every round has landed.
    ASSERT_TRUE(game.StepUntil([&] { return data(coin).notReadyToBeDisplayed == 0; }));
    EXPECT_EQ(data(coin).DisplayValue(), huge + 3'000'000'000LL);
}

// The return value tells whether the number changed, and the flag tells whether this was the first
// assignment. A first value of 0 equals the initial one and returns false, so a caller that must
// draw it once has to look at the flag as well.
TEST(CurrencyReference, ReportsChangesAndTheFirstAssignment) {
    CurrencyReferenceComp reference;
    bool first = false;
    EXPECT_FALSE(reference.Update(0, first)) << "equal to the initial value";
    EXPECT_TRUE(first);
    EXPECT_TRUE(reference.Update(7, first));
    EXPECT_FALSE(first);
    EXPECT_EQ(reference.value, 7);
    EXPECT_FALSE(reference.Update(7, first));
}

// The share is what amounts are divided by, so zero and negative values are both refused and 1 is
// the smallest one accepted.
TEST(CurrencySpawnerContent, PerParticleMustBePositive) {
    TestSupport::HeadlessGame game;
    CurrencySpawnerSerialized* spawner = nullptr;
    game.Boot(
        [&] { spawner = GameObject::Create("Spawner")->AddScript<CurrencySpawnerSerialized>(); });
    for (int per : {0, -3}) {
        spawner->component.currencyPerCurrencyParticle = per;
        EXPECT_EQ(spawner->CH_Validate(), "currencyPerCurrencyParticle must be greater than 0");
    }
    spawner->component.currencyPerCurrencyParticle = 1;
    EXPECT_EQ(spawner->CH_Validate(), std::nullopt);
}

}  // namespace
}  // namespace Korvan::UI::Testing
