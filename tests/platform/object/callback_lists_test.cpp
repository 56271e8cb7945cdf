// The engine's per-callback script lists: which callbacks a script type counts as overriding,
// that a script is walked only for those, and that the lists stay in run order while scripts
// come and go in large numbers.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/object/object_registry.h"
#include "platform/object/script.h"
#include "platform/time/time.h"
#include "support/headless_game.h"
#include "support/traced_script.h"

namespace {

using namespace Platform;
using CallbackListsTest = TestSupport::GameTest;
using Callback = ObjectRegistry::Callback;
using Detail::OverriddenCallbacks;

struct Plain : Script {};
struct Updates : Script {
protected:
    void Update() override {}
};
struct UpdatesPrivately : Script {
private:
    void Update() override {}
};
struct InheritsUpdate : Updates {};
struct CallsTheBase : Script {
protected:
    void LateUpdate() override { Script::LateUpdate(); }
};
struct StartsAndListens : Script {
protected:
    void Start() override {}
    void OnApplicationPause(bool) override {}
};
struct Sealed final : Script {};

static_assert(OverriddenCallbacks<Plain>() == 0);
static_assert(OverriddenCallbacks<Updates>() == Detail::kCallUpdate);
static_assert(OverriddenCallbacks<UpdatesPrivately>() == Detail::kCallUpdate);
static_assert(OverriddenCallbacks<InheritsUpdate>() == Detail::kCallUpdate);
static_assert(OverriddenCallbacks<CallsTheBase>() == Detail::kCallLateUpdate);
static_assert(OverriddenCallbacks<StartsAndListens>() ==
              (Detail::kCallStart | Detail::kCallApplicationPause));
// What cannot be looked into is called for everything.
static_assert(OverriddenCallbacks<Sealed>() == Detail::kCallAll);

TEST_F(CallbackListsTest, AScriptIsListedOnlyForTheCallbacksItsTypeOverrides) {
    game.Boot([] {
        GameObject* go = GameObject::Create("Many");
        for (int i = 0; i < 100; ++i) go->AddScript<Plain>();
        go->AddScript<Updates>();
        go->AddScript<StartsAndListens>();
    });
    game.Step();
    EXPECT_EQ(ObjectRegistry::listed(Callback::Update), 1u);
    EXPECT_EQ(ObjectRegistry::listed(Callback::LateUpdate), 0u);
    EXPECT_EQ(ObjectRegistry::listed(Callback::ApplicationPause), 1u);
    // Both have started and left Start's list.
    EXPECT_EQ(ObjectRegistry::listed(Callback::Start), 0u);
}

// Updates only from the frame after its Awake, though it has no Start of its own to wait for.
TEST_F(CallbackListsTest, AnUpdateWithoutAStartBeginsTheFrameAfterAwake) {
    std::vector<int> frames;
    struct Counts : Script {
        std::vector<int>* frames;
        explicit Counts(std::vector<int>* f) : frames(f) {}

    protected:
        void Update() override { frames->push_back(Time::frameCount()); }
    };
    game.Boot([] { GameObject::Create("Spawner"); });
    game.Step();
    GameObject::Create("Late")->AddScript<Counts>(&frames);
    game.Step(2);
    EXPECT_EQ(frames, (std::vector<int>{2, 3}));
}

// Half the scripts go, a few at a time and some in the middle of a walk; the rest keep their
// order, and new ones join behind them.
TEST_F(CallbackListsTest, ScriptsComingAndGoingKeepTheRunOrder) {
    TestSupport::Trace trace;
    std::vector<GameObject*> objects;
    game.Boot([&] {
        for (int i = 0; i < 40; ++i) {
            GameObject* go = GameObject::Create(fmt::format("S{}", i));
            go->AddScript<TestSupport::Traced<0>>(&trace, std::to_string(i), TestSupport::kUpdate);
            objects.push_back(go);
        }
        // Destroys every fourth object while the Update walk is on.
        GameObject::Create("Killer")->AddScript<TestSupport::Hooks>(
            [&](TestSupport::Hooks&) {
                if (Time::frameCount() != 2) return;
                for (int i = 0; i < 40; i += 4) Object::DestroyImmediate(objects[i]);
            },
            nullptr, nullptr, nullptr, -1);
    });
    game.Step();
    for (int i = 1; i < 40; i += 4) Object::Destroy(objects[i]);
    game.Step();
    trace.Clear();
    GameObject::Create("New")->AddScript<TestSupport::Traced<0>>(&trace, "new",
                                                                 TestSupport::kUpdate);
    game.Step(2);
    std::string expected;
    for (int frame = 0; frame < 2; ++frame) {
        for (int i = 0; i < 40; ++i)
            if (i % 4 >= 2) expected += fmt::format("{}{}.Update", expected.empty() ? "" : " ", i);
        expected += " new.Update";
    }
    EXPECT_EQ(trace.Joined(), expected);
    EXPECT_EQ(ObjectRegistry::listed(Callback::Update), 20u + 1u + 1u);
}

TEST_F(CallbackListsTest, AScriptDestroyingItselfInItsStartIsNotCalledAgain) {
    int updates = 0;
    struct Quitter : Script {
        int* updates;
        explicit Quitter(int* u) : updates(u) {}

    protected:
        void Start() override { DestroyImmediate(this); }
        void Update() override { ++*updates; }
    };
    game.Boot([&] { GameObject::Create("Q")->AddScript<Quitter>(&updates); });
    game.Step(3);
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(ObjectRegistry::listed(Callback::Start), 0u);
    EXPECT_EQ(ObjectRegistry::listed(Callback::Update), 0u);
}

}  // namespace
