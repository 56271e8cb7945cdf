// The scripts' routine scheduler: when steps run, nesting, and what stops a routine.
#include "platform/routine/scheduler.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/object/script.h"
#include "platform/time/time.h"
#include "support/headless_game.h"
#include "support/traced_script.h"

using namespace Platform;
using RoutineTest = TestSupport::GameTest;
using TestSupport::Trace;
using TestSupport::Traced;

namespace {

// Tags an entry with the frame in which it is written: "inner1" logged before the first Step
// becomes "inner1@0". A step that runs a frame early or late then changes the expected string.
std::string At(const std::string& what) {
    return what + "@" + std::to_string(Time::frameCount());
}

Enumerator Inner(Trace* trace) {
    trace->Add(At("inner1"));
    co_yield nullptr;
    trace->Add(At("inner2"));
}

Enumerator Outer(Trace* trace) {
    trace->Add(At("outer1"));
    // Waits for the nested routine to end. The nesting adds no frame of its own: inner1 shares
    // frame 0 with outer1, and outer2 shares frame 1 with inner2.
    co_yield Inner(trace);
    trace->Add(At("outer2"));
    co_yield 2.5f;  // a number is one frame, not seconds
    trace->Add(At("outer3"));
}

// The label is taken by value because the coroutine lives on after the call: a reference to the
// temporary string built from "d" would dangle at the first resume. The loop has no end, so
// entries cease only when something outside stops the routine.
Enumerator Ticks(Trace* trace, std::string label) {
    for (;;) {
        trace->Add(At(label));
        co_yield nullptr;
    }
}

// The throw comes after a yield, so it happens while the scheduler resumes the routine in a later
// frame, not inside the StartCoroutine call.
Enumerator FailsLater() {
    co_yield nullptr;
    throw std::runtime_error("flat tyre");
}

struct Starter : Script {
    Trace* trace;
    explicit Starter(Trace* t) : trace(t) {}
    // Awake runs during Boot, while the frame count is still 0, hence the "@0" on the first two
    // entries.
    void Awake() override { StartCoroutine(Outer(trace)); }
};

}  // namespace

TEST_F(RoutineTest, StepsRunBetweenUpdateAndLateUpdateAndNestedRoutinesRunInPlace) {
    Trace trace;
    game.Boot([&] {
        GameObject* go = GameObject::Create("Go");
        // The Update and LateUpdate entries of this script act as markers: routine steps must be
        // logged between them.
        go->AddScript<Traced<>>(&trace, "S", TestSupport::kUpdate | TestSupport::kLateUpdate);
        go->AddScript<Starter>(&trace);
    });
    // The first step runs inside StartCoroutine, and the nested routine starts at once.
    EXPECT_EQ(trace.Joined(), "outer1@0 inner1@0");
    trace.Clear();
    game.Step();
    // The outer routine resumes in the step in which the nested one ends.
    EXPECT_EQ(trace.Joined(), "S.Update inner2@1 outer2@1 S.LateUpdate");
    trace.Clear();
    // Frame 2 resumes after the yielded 2.5 and ends the routine, so frame 3 logs the two
    // callbacks alone.
    game.Step(2);
    EXPECT_EQ(trace.Joined(), "S.Update outer3@2 S.LateUpdate S.Update S.LateUpdate");
}

TEST_F(RoutineTest, ARoutineStopsWithItsObjectButNotWithItsScriptSwitchedOff) {
    Trace trace;
    GameObject *doomed = nullptr, *sleepy = nullptr, *stubborn = nullptr;
    game.Boot([&] {
        doomed = GameObject::Create("Doomed");
        // `doomed` is captured by reference and read in frame 2, when the assignment above has
        // long been made.
        doomed->AddScript<TestSupport::Hooks>([&](TestSupport::Hooks&) {
            if (Time::frameCount() == 2) Object::Destroy(doomed);
        });
        sleepy = GameObject::Create("Sleepy");
        sleepy->AddScript<TestSupport::Hooks>(nullptr);
        stubborn = GameObject::Create("Stubborn");
        stubborn->AddScript<TestSupport::Hooks>(nullptr);
    });
    doomed->GetScript<Script>()->StartCoroutine(Ticks(&trace, "d"));
    sleepy->GetScript<Script>()->StartCoroutine(Ticks(&trace, "s"));
    Script* stubbornScript = stubborn->GetScript<Script>();
    stubbornScript->StartCoroutine(Ticks(&trace, "t"));
    // Disabled after the start; the t entries up to frame 3 show that this does not stop the
    // routine.
    stubbornScript->SetEnabled(false);
    EXPECT_EQ(trace.Joined(), "d@0 s@0 t@0");

    trace.Clear();
    game.Step();
    sleepy->SetActive(false);
    game.Step();              // the deferred destroy lets this frame's step run
    sleepy->SetActive(true);  // switching back on does not resume it
    game.Step();
    // Frame 1 resumes all three in the order they were started. Frame 2 lacks s, whose object was
    // switched off before it, and frame 3 is left to t, since the destroy asked for in frame 2 has
    // taken effect.
    EXPECT_EQ(trace.Joined(), "d@1 s@1 t@1 d@2 t@2 t@3");
}

TEST_F(RoutineTest, HandlesStopOneRoutineAndInactiveObjectsStartNone) {
    Trace trace;
    game.Boot([] { GameObject::Create("Go")->AddScript<TestSupport::Hooks>(nullptr); });
    Script* script = GameObject::Find("Go")->GetScript<Script>();
    Coroutine a = script->StartCoroutine(Ticks(&trace, "a"));
    Coroutine b = script->StartCoroutine(Ticks(&trace, "b"));
    EXPECT_TRUE(a);
    EXPECT_NE(a, b);
    // Stopped before the first Step, so the routine leaves only the entry it wrote while being
    // started.
    script->StopCoroutine(a);
    game.Step();
    EXPECT_EQ(trace.Joined(), "a@0 b@0 b@1");
    script->StopAllCoroutines();
    game.Step();
    // The trace was not cleared, so the unchanged string means that no b@2 was added.
    EXPECT_EQ(trace.Joined(), "a@0 b@0 b@1");

    script->gameObject()->SetActive(false);
    // The refusal comes before the body runs: the handle is false and no "c@0" appears below.
    EXPECT_FALSE(script->StartCoroutine(Ticks(&trace, "c")));
    EXPECT_TRUE(game.log().Contains(LogLevel::Error, "Can't start a routine on 'Go'"));
    EXPECT_EQ(trace.Joined(), "a@0 b@0 b@1");
}

TEST_F(RoutineTest, ARoutineThatThrowsIsLoggedAndStopped) {
    Trace trace;
    game.Boot([] { GameObject::Create("Go")->AddScript<TestSupport::Hooks>(nullptr); });
    Script* script = GameObject::Find("Go")->GetScript<Script>();
    script->StartCoroutine(FailsLater());
    // Started after the failing routine and resumed after it; ok@1 and ok@2 show that the
    // exception ends neither the frame nor the other routines.
    script->StartCoroutine(Ticks(&trace, "ok"));
    game.Step(2);
    EXPECT_TRUE(game.log().Contains(LogLevel::Error, "flat tyre"));
    EXPECT_EQ(trace.Joined(), "ok@0 ok@1 ok@2");
}
