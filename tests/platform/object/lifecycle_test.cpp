// Awake and frame callback order, inactive objects, deferred destruction.
#include <gtest/gtest.h>

#include "platform/object/ref.h"
#include "platform/object/script.h"
#include "platform/time/time.h"
#include "support/headless_game.h"
#include "support/traced_script.h"

using namespace Platform;
using LifecycleTest = TestSupport::GameTest;
using TestSupport::Hooks;
using TestSupport::Trace;
using TestSupport::Traced;

// Execution order is the template argument of Traced, lowest first. Ties fall back to creation
// order, so C precedes E and A precedes D. D is a child of C but does not inherit its place: it
// wakes with the other scripts of order 0.
TEST_F(LifecycleTest, SceneWakesByExecutionOrderThenCreationOrder) {
    Trace trace;
    game.Boot([&] {
        GameObject::Create("A")->AddScript<Traced<0>>(&trace, "A", TestSupport::kAwake);
        GameObject::Create("B")->AddScript<Traced<1000>>(&trace, "B", TestSupport::kAwake);
        GameObject* c = GameObject::Create("C");
        c->AddScript<Traced<-1000>>(&trace, "C", TestSupport::kAwake);
        GameObject::Create("D", c->transform())
            ->AddScript<Traced<0>>(&trace, "D", TestSupport::kAwake);
        GameObject::Create("E")->AddScript<Traced<-1000>>(&trace, "E", TestSupport::kAwake);
        EXPECT_EQ(trace.Joined(), "");  // nothing wakes while the scene is being built
    });
    EXPECT_EQ(trace.Joined(), "C.Awake E.Awake A.Awake D.Awake B.Awake");
}

// Each phase finishes for all four scripts before the next begins, so no script reaches Update
// while another still waits for its Start or FixedUpdate.
TEST_F(LifecycleTest, FrameCallbacksRunInPhasesByExecutionOrderThenCreationOrder) {
    Trace trace;
    game.Boot([&] {
        GameObject::Create("A")->AddScript<Traced<0>>(&trace, "A", TestSupport::kFrame);
        GameObject::Create("B")->AddScript<Traced<1000>>(&trace, "B", TestSupport::kFrame);
        GameObject::Create("C")->AddScript<Traced<-1000>>(&trace, "C", TestSupport::kFrame);
        GameObject::Create("D")->AddScript<Traced<0>>(&trace, "D", TestSupport::kFrame);
    });
    game.Step(1, 0.04f);  // two fixed steps
    EXPECT_EQ(trace.Joined(),
              "C.Start A.Start D.Start B.Start "
              "C.FixedUpdate A.FixedUpdate D.FixedUpdate B.FixedUpdate "
              "C.FixedUpdate A.FixedUpdate D.FixedUpdate B.FixedUpdate "
              "C.Update A.Update D.Update B.Update "
              "C.LateUpdate A.LateUpdate D.LateUpdate B.LateUpdate");
}

// The expected counts follow from a fixed step of 0.02 s. The first 0.05 s frame runs two steps
// and leaves 0.01 s; the second has 0.06 s to spend and runs three, leaving nothing, so the
// pattern repeats.
TEST_F(LifecycleTest, FixedStepsPerFrameCarryTheRemainder) {
    std::vector<int> perFrame;
    int fixedSteps = 0;
    struct Counter : Script {
        int* steps;
        explicit Counter(int* s) : steps(s) {}
        void FixedUpdate() override { ++*steps; }
    };
    game.Boot([&] {
        GameObject* go = GameObject::Create("Counter");
        go->AddScript<Counter>(&fixedSteps);
        // The second hook runs once a frame, after that frame's fixed steps, so it can record
        // their number and reset the counter for the next frame.
        go->AddScript<Hooks>(nullptr, [&](Hooks&) {
            perFrame.push_back(fixedSteps);
            fixedSteps = 0;
        });
    });
    game.Step(6, 0.05f);
    EXPECT_EQ(perFrame, (std::vector<int>{2, 3, 2, 3, 2, 3}));
}

TEST_F(LifecycleTest, AScriptAddedDuringUpdateWakesAtOnceAndUpdatesFromTheNextFrame) {
    Trace trace;
    game.Boot([&] {
        GameObject::Create("Spawner")->AddScript<Hooks>([&](Hooks&) {
            // Limits the spawning to the first frame; otherwise each later Update would add
            // another script and spoil the traces below.
            if (Time::frameCount() != 1) return;
            GameObject::Create("New")->AddScript<Traced<-1000>>(
                &trace, "N",
                TestSupport::kLifetime | TestSupport::kStart | TestSupport::kUpdate |
                    TestSupport::kLateUpdate);
            trace.Add("added");
        });
    });
    game.Step();
    // Awake and OnEnable run inside AddScript, before it returns, hence their place ahead of
    // "added". LateUpdate is traced too and is absent, so the newcomer gets no frame callback at
    // all in the frame that created it, even with an order of -1000.
    EXPECT_EQ(trace.Joined(), "N.Awake N.OnEnable added");
    trace.Clear();
    game.Step();
    EXPECT_EQ(trace.Joined(), "N.Start N.Update N.LateUpdate");
    trace.Clear();
    game.Step();
    EXPECT_EQ(trace.Joined(), "N.Update N.LateUpdate");  // Start only once
}

TEST_F(LifecycleTest, AnInactiveObjectWakesOnFirstActivationAndGetsNoUpdateWhileOff) {
    Trace trace;
    GameObject* sleeper = nullptr;
    GameObject* child = nullptr;
    game.Boot([&] {
        sleeper = GameObject::Create("Sleeper");
        // Switched off before the script is added, so the script has no chance to wake when the
        // scene starts.
        sleeper->SetActive(false);
        sleeper->AddScript<Traced<>>(&trace, "S", TestSupport::kLifetime | TestSupport::kUpdate);
        child = GameObject::Create("Child", sleeper->transform());
        child->AddScript<Traced<>>(&trace, "C", TestSupport::kAwake | TestSupport::kUpdate);
    });
    game.Step(2);
    EXPECT_EQ(trace.Joined(), "");
    // The child's own flag stays on; it is inactive only because its parent is.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());

    sleeper->SetActive(true);
    // Activation wakes the whole subtree before SetActive returns, parent first. C is traced for
    // Awake and Update only, so its OnEnable would not appear here.
    EXPECT_EQ(trace.Joined(), "S.Awake S.OnEnable C.Awake");
    trace.Clear();
    game.Step();
    EXPECT_EQ(trace.Joined(), "S.Update C.Update");

    trace.Clear();
    sleeper->SetActive(false);
    game.Step();
    EXPECT_EQ(trace.Joined(), "S.OnDisable");

    trace.Clear();
    sleeper->SetActive(true);  // no second Awake
    game.Step();
    EXPECT_EQ(trace.Joined(), "S.OnEnable S.Update C.Update");

    trace.Clear();
    // Disabling a script affects that script alone. Its object stays active, so the child keeps
    // updating, unlike after SetActive(false).
    sleeper->GetScript<Traced<>>()->SetEnabled(false);
    game.Step();
    EXPECT_EQ(trace.Joined(), "S.OnDisable C.Update");
}

TEST_F(LifecycleTest, DestroyWaitsForTheEndOfTheFrameAndTakesTheChildren) {
    Trace trace;
    GameObject* parent = nullptr;
    // These refs watch an object, a transform and a script at different depths of the tree. They
    // must turn empty when their targets die, where the raw parent pointer would dangle.
    Ref<GameObject> parentRef;
    Ref<Transform> grandchildTransform;
    Ref<Script> childScript;
    game.Boot([&] {
        parent = GameObject::Create("P");
        parent->AddScript<Traced<>>(&trace, "P", TestSupport::kOnDisable | TestSupport::kOnDestroy);
        GameObject* child = GameObject::Create("C", parent->transform());
        childScript = child->AddScript<Traced<>>(&trace, "C", TestSupport::kOnDestroy);
        GameObject* grandchild = GameObject::Create("G", child->transform());
        grandchild->AddScript<Traced<>>(&trace, "G", TestSupport::kOnDestroy);
        grandchildTransform = grandchild->transform();
        parentRef = parent;

        GameObject::Create("Killer")->AddScript<Hooks>(
            [&](Hooks&) {
                // Destroy only marks the parent here. The second hook runs later in the same frame
                // and checks that the mark is set while the tree is still usable.
                if (Time::frameCount() == 1) Object::Destroy(parent);
            },
            [&](Hooks&) {
                // Later in the same frame everything is still there.
                if (Time::frameCount() != 1) return;
                trace.Add(parentRef ? "still-there" : "gone");
                EXPECT_TRUE(parentRef->destroyPending());
                EXPECT_TRUE(parentRef->alive());
                EXPECT_TRUE(grandchildTransform);
            });
    });
    game.Step();
    // Teardown comes after the later hook and goes from parent to child to grandchild. Only P is
    // traced for OnDisable, so the string shows its OnDisable before its OnDestroy and says
    // nothing about the others'.
    EXPECT_EQ(trace.Joined(), "still-there P.OnDisable P.OnDestroy C.OnDestroy G.OnDestroy");
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childScript);
    EXPECT_FALSE(grandchildTransform);
    EXPECT_EQ(parentRef, nullptr);
    EXPECT_EQ(GameObject::Find("G"), nullptr);
}

TEST_F(LifecycleTest, DestroyImmediateActsNowAndAScriptCanGoAlone) {
    Trace trace;
    game.Boot([] {});
    GameObject* go = GameObject::Create("Go");
    auto* first = go->AddScript<Traced<>>(&trace, "1", TestSupport::kOnDestroy);
    // Traced<1> is a different type from Traced<>, so GetScript can tell the two scripts apart
    // once the first is gone.
    go->AddScript<Traced<1>>(&trace, "2", TestSupport::kOnDestroy);
    Ref<Traced<>> firstRef = first;

    // Destroying a script leaves its object and the other script in place, and the callback has
    // already run when the call returns.
    Object::DestroyImmediate(first);
    EXPECT_EQ(trace.Joined(), "1.OnDestroy");
    EXPECT_FALSE(firstRef);
    EXPECT_EQ(go->GetScript<Traced<>>(), nullptr);
    EXPECT_NE(go->GetScript<Traced<1>>(), nullptr);

    Ref<GameObject> goRef = go;
    Object::DestroyImmediate(go);
    // The first script is not told a second time when its object follows it.
    EXPECT_EQ(trace.Joined(), "1.OnDestroy 2.OnDestroy");
    EXPECT_FALSE(goRef);
    Object::Destroy(goRef.get());  // destroying nothing is harmless
    game.Step();
}

TEST_F(LifecycleTest, ATransformCannotBeDestroyedAlone) {
    game.Boot([] {});
    GameObject* go = GameObject::Create("Go");
    // An object cannot exist without its transform, so the request is refused with an error in the
    // log and the object lives on.
    Object::DestroyImmediate(go->transform());
    EXPECT_TRUE(go->alive());
    EXPECT_TRUE(game.log().Contains(LogLevel::Error, "Can't destroy the Transform of 'Go'"));
}

TEST_F(LifecycleTest, AnObjectBeingDestroyedTakesNoNewScriptsOrChildren) {
    game.Boot([] {});
    GameObject* go = GameObject::Create("Doomed");
    GameObject* outsider = GameObject::Create("Outsider");
    // The fourth hook runs while the object is being torn down. Adding a script then yields null,
    // and SetParent must leave the outsider where it was; a child accepted at this point would
    // join a tree that is about to be freed.
    go->AddScript<Hooks>(nullptr, nullptr, nullptr, [&](Hooks& self) {
        EXPECT_EQ(self.gameObject()->AddScript<Hooks>(nullptr), nullptr);
        outsider->transform()->SetParent(self.transform());
    });
    Object::DestroyImmediate(go);
    EXPECT_TRUE(outsider->alive());
    EXPECT_EQ(outsider->transform()->parent(), nullptr);
    game.Step();  // the outsider must not have been freed with the tree
    EXPECT_EQ(GameObject::Find("Outsider"), outsider);
}
