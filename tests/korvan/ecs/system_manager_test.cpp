// Systems: one instance per type, the creation event, and what a system reaches.
#include <gtest/gtest.h>

#include <vector>

#include "ecs_test_support.h"

namespace Korvan::Ecs {
namespace {

using Testing::A;
using Testing::EcsTest;

struct LevelState {
    int score = 0;
};

class ScoreSystem : public SystemBase {
public:
    // Captures what a system sees while it is being constructed. The pointer is still null then,
    // so a constructor must not rely on its manager.
    ScoreSystem() : managerAtConstruction(systemManager) {}
    void Update() {
        // Needs an injected LevelState once an entity with A exists, because the pointer is used
        // without a null check.
        Q().For<A>([this](A& a) { GetInjection<LevelState>()->score += a.value; });
    }
    SystemManager* managerAtConstruction;
};

class ReportSystem : public SystemBase {
public:
    // Reaches the score through the other system, which Get creates if it does not exist yet. A
    // LevelState must have been injected.
    int Report() { return Get<ScoreSystem>().GetInjection<LevelState>()->score; }
};

using SystemManagerTest = EcsTest;

TEST_F(SystemManagerTest, OneInstancePerTypeAnnouncedOnceBeforeItIsRegistered) {
    World world;
    SystemManager manager(world);
    std::vector<SystemBase*> announced;
    // Starts as true so that the later check also fails if the event never fires.
    bool registeredWhenAnnounced = true;
    const Platform::EventToken token = manager.onNewSystem.Subscribe([&](SystemBase& system) {
        announced.push_back(&system);
        // The handler runs while the list of systems is still empty, so the event comes before
        // registration.
        registeredWhenAnnounced = !manager.systems.empty();
    });

    ScoreSystem& first = manager.Get<ScoreSystem>();
    ScoreSystem& second = manager.Get<ScoreSystem>();
    EXPECT_EQ(&first, &second);
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0], &first);
    EXPECT_FALSE(registeredWhenAnnounced);
    EXPECT_EQ(first.managerAtConstruction, nullptr);
    EXPECT_EQ(first.systemManager, &manager);
    EXPECT_EQ(&first.world(), &world);

    manager.onNewSystem.Unsubscribe(token);
    // Creating a second type would normally be announced. The count stays at 1 because the token
    // was unsubscribed.
    manager.Get<ReportSystem>();
    EXPECT_EQ(announced.size(), 1u);
}

TEST_F(SystemManagerTest, SystemsCreatedBeforeSubscribingAreNeverAnnounced) {
    World world;
    SystemManager manager(world);
    manager.Get<ScoreSystem>();
    int calls = 0;
    manager.onNewSystem.Subscribe([&](SystemBase&) { ++calls; });
    // Get finds the existing instance, so a late subscriber hears nothing about it. The next call
    // creates a new type and is announced.
    manager.Get<ScoreSystem>();
    EXPECT_EQ(calls, 0);
    manager.Get<ReportSystem>();
    EXPECT_EQ(calls, 1);
}

TEST_F(SystemManagerTest, SystemsReachTheWorldEachOtherAndInjections) {
    World world;
    SystemManager manager(world);
    LevelState state;
    EXPECT_EQ(manager.Get<ScoreSystem>().GetInjection<LevelState>(), nullptr);
    // The world keeps the pointer and not a copy, so the score is read back from the local state,
    // which must outlive its use.
    world.Inject(&state);
    for (int v : {2, 3}) world.CreateEntity().AddComponent<A>({v});
    manager.Get<ScoreSystem>().Update();
    // The one Update adds the A values 2 and 3.
    EXPECT_EQ(state.score, 5);
    EXPECT_EQ(manager.Get<ReportSystem>().Report(), 5);

    // A system's Q() builds the same filter as the world's.
    const Filter fromSystem = manager.Get<ScoreSystem>().Q();
    const Filter fromWorld = world.Q();
    EXPECT_EQ(fromSystem.componentMask, fromWorld.componentMask);
    EXPECT_EQ(fromSystem.world, fromWorld.world);
    EXPECT_EQ(fromSystem.tag, fromWorld.tag);
}

}  // namespace
}  // namespace Korvan::Ecs
