// Entity tweens through the bridge: playing to the end and removal, replacement (also from
// inside iterations and callbacks), forcing to the end, and entities that die mid-tween.
#include "korvan/tween/tween_system.h"

#include <gtest/gtest.h>

#include <memory>

#include "korvan/bridge/bridge_module.h"
#include "korvan/bridge/entity_lookups.h"
#include "korvan/bridge/game_object_entity_creation.h"
#include "korvan/ecs/ecs.h"
#include "korvan/tween/entity_tween_extensions.h"
#include "korvan/tween/tween_comp.h"
#include "korvan/tween/tween_module.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/time/time.h"
#include "support/component_registry.h"
#include "support/headless_game.h"

using namespace Korvan;
using Ecs::Entity;
using Platform::Vector3;
using Tween::TweenComp;
using Tween::EntityTweenExtensions::ForceCompleteTween;
namespace Tweens = Tween::EntityTweenExtensions;

namespace {

struct ArrivedComp {
    int count = 0;
};

class TweenSystemTest : public ::testing::Test {
protected:
    TweenSystemTest() {
        TestSupport::FreshComponentRegistry([] {
            Tween::RegisterComponents();
            Ecs::ComponentIdManager::Register<ArrivedComp>();
        });
        world = std::make_unique<Ecs::World>(64);
        systems = std::make_unique<Ecs::SystemManager>(*world);
    }

    Entity Car(Vector3 position) {
        Platform::GameObject* go = Platform::GameObject::Create("Car");
        go->transform()->SetPosition(position);
        return Bridge::GameObjectEntityCreation::BindToEntity(go, *world);
    }
    static Vector3 PositionOf(Entity e) { return Bridge::GetTransform(e)->position(); }

    void Frame(float deltaTime) {
        Platform::Time::BeginFrame(deltaTime);
        systems->Get<Tween::TweenSystem>().Update();
    }

    // First, so the platform is reset before anything else is made.
    TestSupport::HeadlessGame game;
    std::unique_ptr<Ecs::World> world;
    std::unique_ptr<Ecs::SystemManager> systems;
};

}  // namespace

TEST_F(TweenSystemTest, TweenPlaysByFrameTimeAndGoesWhenFinished) {
    Entity car = Car({0, 0, 0});
    Tweens::Tween(car, false).MoveTo(0.25f, {2, 0, 0});
    ASSERT_TRUE(car.HasComponent<TweenComp>());
    Frame(0.125f);
    EXPECT_EQ(PositionOf(car), Vector3(1, 0, 0));
    EXPECT_TRUE(car.HasComponent<TweenComp>());
    Frame(0.125f);
    EXPECT_EQ(PositionOf(car), Vector3(2, 0, 0));
    EXPECT_FALSE(car.HasComponent<TweenComp>());  // removed in the update that finished it
    Frame(0.125f);
    EXPECT_EQ(PositionOf(car), Vector3(2, 0, 0));
}

TEST_F(TweenSystemTest, NewTweenReplacesTheRunningOne) {
    Entity car = Car({0, 0, 0});
    auto held = std::make_shared<int>(0);
    std::weak_ptr<int> firstChain = held;
    bool firstEnded = false;
    Tweens::Tween(car, false).MoveTo(0.5f, {4, 0, 0}).AddCallback([held, &firstEnded] {
        firstEnded = true;
    });
    held.reset();
    Frame(0.25f);
    EXPECT_EQ(PositionOf(car), Vector3(2, 0, 0));

    // The new chain starts from where the car stands now.
    Tweens::Tween(car, false).MoveTo(0.5f, {2, 0, 2});
    EXPECT_TRUE(firstChain.expired());  // the old runner and what it held are gone
    Frame(0.25f);
    EXPECT_EQ(PositionOf(car), Vector3(2, 0, 1));
    Frame(0.25f);
    EXPECT_EQ(PositionOf(car), Vector3(2, 0, 2));
    EXPECT_FALSE(car.HasComponent<TweenComp>());
    EXPECT_FALSE(firstEnded);
}

TEST_F(TweenSystemTest, ReplacedInsideAnIterationTheOldChainStopsAtOnce) {
    Entity first = Car({0, 0, 0});
    Entity second = Car({0, 0, 5});
    Tweens::Tween(first, false).MoveTo(0.5f, {1, 0, 0});
    Tweens::Tween(second, false).MoveTo(0.125f, {1, 0, 5});
    // The first entity's chain starts one for the second, whose old chain would finish later
    // in this same iteration; the new one must not be removed with it.
    Tweens::Tween(first, false).AddCallback([&] {
        Tweens::Tween(second, false).MoveTo(0.5f, {0, 0, 9});
    });
    Frame(0.25f);
    EXPECT_EQ(PositionOf(second), Vector3(0, 0, 5));  // the old chain did not move it
    ASSERT_TRUE(second.HasComponent<TweenComp>());
    EXPECT_FALSE(second.GetComponent<TweenComp>().completed);
    Frame(0.25f);
    EXPECT_EQ(PositionOf(second), Vector3(0, 0, 7));
}

TEST_F(TweenSystemTest, FollowUpChainStartedFromTheLastCallbackPlays) {
    Entity car = Car({0, 0, 0});
    Tweens::Tween(car, false).MoveTo(0.25f, {1, 0, 0}).AddCallback([car] {
        Tweens::Tween(car, false).MoveTo(0.25f, {1, 0, 1});
    });
    Frame(0.25f);
    ASSERT_TRUE(car.HasComponent<TweenComp>());
    // Built before this frame's pose was written, the follow-up starts from the old pose.
    Frame(0.125f);
    EXPECT_EQ(PositionOf(car), Vector3(0.5f, 0, 0.5f));
    Frame(0.125f);
    EXPECT_EQ(PositionOf(car), Vector3(1, 0, 1));
    EXPECT_FALSE(car.HasComponent<TweenComp>());
}

TEST_F(TweenSystemTest, ForceCompleteJumpsToTheEndAndTheComponentGoesNextUpdate) {
    Entity idle = Car({0, 0, 0});
    EXPECT_FALSE(ForceCompleteTween(idle));
    EXPECT_FALSE(idle.HasComponent<TweenComp>());
    EXPECT_EQ(PositionOf(idle), Vector3(0, 0, 0));

    Entity car = Car({0, 0, 0});
    int ended = 0;
    Tweens::Tween(car, false).MoveTo(0.4f, {3, 0, 0}).AddCallback([&] { ++ended; });
    EXPECT_TRUE(ForceCompleteTween(car));
    EXPECT_EQ(PositionOf(car), Vector3(3, 0, 0));
    EXPECT_EQ(ended, 1);
    ASSERT_TRUE(car.HasComponent<TweenComp>());
    EXPECT_TRUE(car.GetComponent<TweenComp>().completed);
    Frame(0.01f);
    EXPECT_FALSE(car.HasComponent<TweenComp>());
    EXPECT_EQ(ended, 1);

    // Completed already: a second call removes it.
    Tweens::Tween(car, false).MoveTo(1, {0, 0, 0});
    EXPECT_TRUE(ForceCompleteTween(car));
    EXPECT_FALSE(ForceCompleteTween(car));
    EXPECT_FALSE(car.HasComponent<TweenComp>());
}

TEST_F(TweenSystemTest, ForceCompleteWithAWaitLeavesTheTrackToFinishLater) {
    Entity car = Car({0, 0, 0});
    bool late = false;
    Tweens::Tween(car, false).MoveTo(0.4f, {3, 0, 0});
    Tween::TweenRunner& runner = car.GetComponent<TweenComp>().tweenRunner->And(false);
    runner.MoveTo(0.2f, {0, 0, 0}).Wait(0.3f).AddCallback([&] { late = true; });
    EXPECT_TRUE(ForceCompleteTween(car));
    EXPECT_FALSE(late);
    Frame(0.03f);  // 0.47 s of 0.5: still waiting
    EXPECT_TRUE(car.HasComponent<TweenComp>());
    Frame(0.03f);
    EXPECT_TRUE(late);
    EXPECT_FALSE(car.HasComponent<TweenComp>());
}

TEST_F(TweenSystemTest, CallbacksChangingTheEntityWaitForTheEndOfTheirPass) {
    // Forced outside any iteration: the callback's new component must not move the row whose
    // completed flag is written after it.
    Entity car = Car({0, 0, 0});
    Tweens::Tween(car, false).MoveTo(0.4f, {3, 0, 0}).AddCallback([car] {
        car.AddComponent(ArrivedComp{1});
        EXPECT_FALSE(car.HasComponent<ArrivedComp>());
    });
    EXPECT_TRUE(ForceCompleteTween(car));
    EXPECT_TRUE(car.HasComponent<ArrivedComp>());
    EXPECT_TRUE(car.GetComponent<TweenComp>().completed);

    // Played by the system: a callback that destroys its own entity.
    Entity doomed = Car({0, 0, 0});
    Tweens::Tween(doomed, false)
        .AddCallback([doomed] { doomed.Destroy(); })
        .MoveTo(0.5f, {1, 0, 0});
    Frame(0.25f);
    EXPECT_FALSE(doomed.IsAlive());
    Frame(0.25f);
}

TEST_F(TweenSystemTest, DestroyedEntityDropsOutAndItsRunnerIsNeverAdvanced) {
    Entity car = Car({0, 0, 0});
    Entity other = Car({0, 0, 3});
    Platform::Transform* carTransform = Bridge::GetTransform(car);
    bool ended = false;
    Tweens::Tween(car, false).MoveTo(0.5f, {4, 0, 0}).AddCallback([&] { ended = true; });
    Tweens::Tween(other, false).MoveTo(0.5f, {4, 0, 3});
    Frame(0.25f);
    car.Destroy();
    Frame(0.25f);
    Frame(0.25f);
    EXPECT_EQ(carTransform->position(), Vector3(2, 0, 0));
    EXPECT_FALSE(ended);
    EXPECT_EQ(PositionOf(other), Vector3(4, 0, 3));
    EXPECT_FALSE(other.HasComponent<TweenComp>());
}
