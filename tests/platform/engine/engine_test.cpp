// Boot with its startup hooks, application notifications, shutdown, and a failing script.
#include "platform/engine/engine.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/app/application.h"
#include "platform/app/startup_hooks.h"
#include "platform/object/script.h"
#include "support/headless_game.h"
#include "support/traced_script.h"

using namespace Platform;
using EngineTest = TestSupport::GameTest;
using TestSupport::Trace;
using TestSupport::Traced;

// The hooks are registered out of order on purpose, and before Boot because Boot is what runs
// them. Lower numbers run first, so -5 precedes 10, and equal numbers keep their order of
// registration, so before10 precedes before10b.
TEST_F(EngineTest, BootRunsTheHooksAroundTheFirstScene) {
    Trace trace;
    StartupHooks::AfterFirstSceneLoad(0, [&] { trace.Add("after"); });
    StartupHooks::BeforeFirstSceneLoad(10, [&] { trace.Add("before10"); });
    StartupHooks::BeforeFirstSceneLoad(-5, [&] { trace.Add("before-5"); });
    StartupHooks::BeforeFirstSceneLoad(10, [&] { trace.Add("before10b"); });
    game.Boot([&] {
        trace.Add("build");
        // Its Awake must show up between the build callback and the after hook, which proves that
        // such hooks find the first scene's scripts already awake.
        GameObject::Create("X")->AddScript<Traced<>>(&trace, "X", TestSupport::kAwake);
    });
    EXPECT_EQ(trace.Joined(), "before-5 before10 before10b build X.Awake after");
}

// A failed load is reported through the return value and the log, but the engine still counts as
// running and can step frames with no scene content.
TEST_F(EngineTest, BootingAnUnknownSceneReportsItAndRunsEmpty) {
    EXPECT_FALSE(game.Boot("Missing"));
    EXPECT_TRUE(game.log().Contains(LogLevel::Error, "Scene 'Missing' can't be loaded"));
    game.Step(3);
    EXPECT_TRUE(game.engine().running());
}

TEST_F(EngineTest, FocusPauseAndQuitReachEveryAwakeScriptOnAnActiveObject) {
    Trace trace;
    const unsigned record = TestSupport::kApplication | TestSupport::kOnDestroy;
    game.Boot([&] {
        GameObject::Create("A")->AddScript<Traced<>>(&trace, "A", record);
        // Disabling the script doesn't shut it out of the notifications; only the inactive object
        // below does that.
        GameObject::Create("B")->AddScript<Traced<>>(&trace, "B", record)->SetEnabled(false);
        GameObject* off = GameObject::Create("Off");
        off->AddScript<Traced<>>(&trace, "Off", record);
        // Switched off while the scene is still being built, this script never wakes. That is why
        // it is missing from the OnDestroy calls at shutdown as well as from the notifications.
        off->SetActive(false);
        GameObject* kept = GameObject::Create("Kept");
        kept->AddScript<Traced<>>(&trace, "K", record);
        DontDestroyOnLoad(kept);
    });
    game.Step();
    game.engine().NotifyFocus(false);
    EXPECT_FALSE(Application::isFocused());
    game.engine().NotifyPause(true);
    EXPECT_TRUE(Application::isPaused());
    EXPECT_EQ(trace.Joined(), "A.Focus(0) B.Focus(0) K.Focus(0) A.Pause(1) B.Pause(1) K.Pause(1)");

    trace.Clear();
    // Quit has to be notified before Shutdown, so that scripts hear of it while they still exist.
    // The trace shows all three Quit calls ahead of the first OnDestroy.
    game.engine().NotifyQuit();
    game.engine().NotifyQuit();  // once per run
    game.engine().Shutdown();    // destroys everything, kept objects too
    EXPECT_EQ(trace.Joined(), "A.Quit B.Quit K.Quit A.OnDestroy B.OnDestroy K.OnDestroy");
    EXPECT_FALSE(game.engine().running());
}

TEST_F(EngineTest, QuitStopsTheLoopAndAFailingScriptDoesNotStopTheOthers) {
    Trace trace;
    game.Boot([&] {
        // The bad object is created first, so its exception is thrown before Good gets its turn in
        // the same frame.
        GameObject::Create("Bad")->AddScript<TestSupport::Hooks>(
            [](TestSupport::Hooks&) { throw std::runtime_error("engine stalled"); });
        GameObject::Create("Good")->AddScript<Traced<>>(&trace, "G", TestSupport::kUpdate);
    });
    game.Step(2);
    EXPECT_EQ(trace.Joined(), "G.Update G.Update");
    // Two frames give two entries: a script that throws stays enabled and is called again in the
    // next frame.
    EXPECT_EQ(game.log().Count("Update of 'Bad' threw: engine stalled"), 2);

    EXPECT_TRUE(game.engine().running());
    // The request shows in running() at once, with no further step needed.
    Application::Quit();
    EXPECT_FALSE(game.engine().running());
}
