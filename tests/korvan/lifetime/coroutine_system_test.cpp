#include "korvan/lifetime/coroutine_system.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "korvan/lifetime/coroutine_comp.h"
#include "korvan/lifetime/entity_coroutine_extensions.h"
#include "lifetime_test_support.h"

using Korvan::Ecs::Entity;
using Korvan::Misc::CoroutineComp;
using Korvan::Misc::CoroutineSystem;
using Platform::Enumerator;

namespace {

struct Guard {
    int* freed;
    ~Guard() { ++*freed; }
};

Enumerator TwoPausesThenFlag(int* steps, bool* flag, int* freed) {
    Guard guard{freed};
    ++*steps;
    co_yield nullptr;
    ++*steps;
    co_yield nullptr;
    *flag = true;
}

Enumerator Fails() {
    co_yield nullptr;
    throw std::runtime_error("engine stalled");
}

// A routine that starts another one from inside its own step.
Enumerator Spawner(CoroutineSystem* system, int* steps, bool* flag, int* freed) {
    system->StartCoroutine(TwoPausesThenFlag(steps, flag, freed));
    co_yield nullptr;
}

// A game system that starts its routines through the extension.
class WaveSystem : public Korvan::Ecs::SystemBase {
public:
    Entity Begin(int* steps, bool* flag, int* freed) {
        return Korvan::Misc::StartCoroutine(*this, TwoPausesThenFlag(steps, flag, freed));
    }
};

class CoroutineSystemTest : public Korvan::Misc::Testing::MiscEcsTest {
protected:
    CoroutineSystem& coroutines() { return systems->Get<CoroutineSystem>(); }
};

}  // namespace

TEST_F(CoroutineSystemTest, FirstStepOnSecondUpdateAndEntityGoneWhenItEnds) {
    int steps = 0, freed = 0;
    bool flag = false;
    Entity e = systems->Get<WaveSystem>().Begin(&steps, &flag, &freed);
    ASSERT_TRUE(e.HasComponent<CoroutineComp>());

    const int stepsAfter[] = {0, 1, 2, 2};
    for (int update = 1; update <= 4; ++update) {
        coroutines().Update();
        EXPECT_EQ(steps, stepsAfter[update - 1]) << "update " << update;
        EXPECT_EQ(flag, update == 4) << "update " << update;
        EXPECT_EQ(e.IsAlive(), update < 4) << "update " << update;
    }
    EXPECT_EQ(freed, 1);  // the routine's frame went with its entity
    coroutines().Update();
}

TEST_F(CoroutineSystemTest, DestroyingTheEntityStopsTheRoutine) {
    int steps = 0, freed = 0;
    bool flag = false;
    Entity e = coroutines().StartCoroutine(TwoPausesThenFlag(&steps, &flag, &freed));
    coroutines().Update();
    coroutines().Update();
    ASSERT_EQ(steps, 1);
    e.Destroy();
    EXPECT_EQ(freed, 1);
    for (int i = 0; i < 4; ++i) coroutines().Update();
    EXPECT_EQ(steps, 1);
    EXPECT_FALSE(flag);
}

TEST_F(CoroutineSystemTest, RoutinesStartedDuringAnUpdateAndFailingOnes) {
    bool flag = false;
    int steps = 0, freed = 0;
    Entity spawner = coroutines().StartCoroutine(Spawner(&coroutines(), &steps, &flag, &freed));
    Platform::Log::Capture log;
    Entity failing = coroutines().StartCoroutine(Fails());
    int updates = 0;
    while (!flag && updates < 10) {
        coroutines().Update();
        ++updates;
    }
    // Started in update 2, the inner routine runs its four updates from update 3 on.
    EXPECT_EQ(updates, 6);
    EXPECT_FALSE(spawner.IsAlive());
    // A routine that throws is logged and its entity does not linger.
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "engine stalled"));
    EXPECT_FALSE(failing.IsAlive());
    EXPECT_EQ(freed, 1);
}
