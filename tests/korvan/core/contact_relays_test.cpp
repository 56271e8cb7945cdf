// The contact relays, fed by real contacts of the headless engine.
#include "korvan/core/contact_relays.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/object/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/rigidbody.h"
#include "support/headless_game.h"

namespace Korvan::Core {
namespace {

using Platform::GameObject;

// Picks how many calls a relay should get during one pass of the mover.
enum class Phase { Enter, Stay, Exit };

// Typed tests vary only by type, so each relay is packed together with the world it needs: 2D or
// 3D colliders, and a sensor that is a trigger or solid.
template <class RelayT, bool Is2D, bool Trigger, Phase P>
struct RelayCase {
    using Relay = RelayT;
    static constexpr bool is2D = Is2D;
    static constexpr bool trigger = Trigger;
    // A mover passing through the sensor enters once, stays 9 steps and exits once.
    static constexpr int calls = P == Phase::Stay ? 9 : 1;
};

// Left undefined on purpose of the specialisation below: a relay whose listener is not a
// Platform::Event fails to compile here.
template <class E>
struct EventArg;
template <class A>
struct EventArg<Platform::Event<A>> {
    using type = A;
};

// These overloads bring the four kinds of event argument down to one base pointer, so a single
// comparison with moverCollider serves all cases. Trigger events pass the collider itself, while
// collision events carry it as a member.
const Platform::Script* OtherOf(Platform::Collider* c) {
    return c;
}
const Platform::Script* OtherOf(Platform::Collider2D* c) {
    return c;
}
const Platform::Script* OtherOf(const Platform::Collision& c) {
    return c.collider;
}
const Platform::Script* OtherOf(const Platform::Collision2D& c) {
    return c.collider;
}

template <class Case>
class RelayTest : public TestSupport::GameTest {
protected:
    using Relay = typename Case::Relay;
    using Arg = typename EventArg<decltype(Relay::listener)>::type;

    // A static sensor at the origin and a mover from x = -2.1 at 0.2 per step: overlapping
    // from step 6 to step 15.
    void SetUp() override {
        ASSERT_TRUE(game.Boot([] {}));
        sensor = GameObject::Create("Sensor");
        GameObject* mover = GameObject::Create("Mover");
        // At 0.2 per step the mover stands at -1.1 after step 5 and -0.9 after step 6, then at 0.9
        // after step 15 and 1.1 after step 16. That gives the enter in step 6, nine stays in steps
        // 7 to 15 and the exit in step 16. The extra 0.1 keeps positions away from -1 and 1, where
        // rounding could shift a contact by a step.
        mover->transform()->SetPosition({-2.1f, 0, 0});
        if constexpr (Case::is2D) {
            sensor->AddScript<Platform::BoxCollider2D>()->isTrigger = Case::trigger;
            moverCollider = mover->AddScript<Platform::BoxCollider2D>();
            mover->AddScript<Platform::Rigidbody2D>()->velocity = {10, 0};
        } else {
            sensor->AddScript<Platform::BoxCollider>()->isTrigger = Case::trigger;
            moverCollider = mover->AddScript<Platform::BoxCollider>();
            mover->AddScript<Platform::Rigidbody>()->velocity = {10, 0, 0};
        }
        // The relay sits on the sensor, so the other party it reports is the mover's collider.
        relay = sensor->AddScript<Relay>();
    }
    // The exit comes in step 16, so the remaining 14 steps would expose a repeated or late call.
    // The 0.02 s step and the velocity of 10 together make the 0.2 per step, so changing either
    // one changes the expected counts.
    void PassThrough() { game.Step(30, 0.02f); }

    GameObject* sensor = nullptr;
    Relay* relay = nullptr;
    const Platform::Script* moverCollider = nullptr;
};

using Cases = ::testing::Types<RelayCase<TriggerEnterMono, false, true, Phase::Enter>,
                               RelayCase<TriggerStayMono, false, true, Phase::Stay>,
                               RelayCase<TriggerExitMono, false, true, Phase::Exit>,
                               RelayCase<CollisionEnter, false, false, Phase::Enter>,
                               RelayCase<CollisionStay, false, false, Phase::Stay>,
                               RelayCase<CollisionExit, false, false, Phase::Exit>,
                               RelayCase<TriggerEnterMono2D, true, true, Phase::Enter>,
                               RelayCase<TriggerStayMono2D, true, true, Phase::Stay>,
                               RelayCase<TriggerExitMono2D, true, true, Phase::Exit>,
                               RelayCase<CollisionEnter2D, true, false, Phase::Enter>,
                               RelayCase<CollisionStay2D, true, false, Phase::Stay>,
                               RelayCase<CollisionExit2D, true, false, Phase::Exit>>;
TYPED_TEST_SUITE(RelayTest, Cases);

TYPED_TEST(RelayTest, EveryListenerHearsTheOtherPartyInTheOrderAdded) {
    using Arg = typename TestFixture::Arg;
    std::vector<std::string> calls;
    // The checks inside run later, during PassThrough, so the locals captured by reference must
    // still be alive then.
    this->relay->listener.Subscribe([&](Arg arg) {
        EXPECT_EQ(OtherOf(arg), this->moverCollider);
        calls.push_back("first");
    });
    this->relay->listener.Subscribe([&](Arg) { calls.push_back("second"); });
    this->PassThrough();

    std::vector<std::string> expected;
    // Both listeners run for one contact before the next contact is reported, so the names
    // alternate: 18 entries for a stay relay, 2 for enter or exit.
    for (int i = 0; i < TypeParam::calls; ++i) {
        expected.push_back("first");
        expected.push_back("second");
    }
    EXPECT_EQ(calls, expected);
}

TYPED_TEST(RelayTest, WithoutListenersContactsAreIgnored) {
    using Arg = typename TestFixture::Arg;
    int calls = 0;
    // Subscribing and then unsubscribing tests an event that has had a listener, not merely one
    // that was never used.
    Platform::EventToken token = this->relay->listener.Subscribe([&](Arg) { ++calls; });
    this->relay->listener.Unsubscribe(token);
    this->PassThrough();
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(this->game.log().Contains(Platform::LogLevel::Error, ""));
}

TEST(RelayRules, ASecondRelayOfOneKindOnAnObjectIsRefused) {
    TestSupport::HeadlessGame game;
    ASSERT_TRUE(game.Boot([] {}));
    GameObject* go = GameObject::Create("Sensor");
    auto* first = go->AddScript<TriggerEnterMono>();
    // A relay of another type on the same object is accepted, so the rule applies per type and not
    // to relays as a whole.
    go->AddScript<TriggerExitMono>();
    auto* second = go->AddScript<TriggerEnterMono>();
    EXPECT_TRUE(game.log().Contains("'Sensor' already has a TriggerEnterMono"));
    EXPECT_TRUE(first->enabled());
    // The refused relay is disabled at once but can still be read here. After the step below only
    // the first one is found, so second must not be used past that point.
    EXPECT_FALSE(second->enabled());
    game.Step();
    EXPECT_EQ(go->GetScripts<TriggerEnterMono>().size(), 1u);
    EXPECT_EQ(go->GetScripts<TriggerExitMono>().size(), 1u);
}

}  // namespace
}  // namespace Korvan::Core
