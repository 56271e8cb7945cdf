// Between two runs in one process, ProgramState puts every registry of the engine back to where
// a fresh process starts: each row below changes one registry, and the reset must undo it.
#include "platform/app/program_state.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/app/application.h"
#include "platform/app/startup_hooks.h"
#include "platform/debug/debug_lines.h"
#include "platform/graphics/render_settings.h"
#include "platform/input/event_system.h"
#include "platform/input/input.h"
#include "platform/input/screen.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/object/object_registry.h"
#include "platform/resources/resources.h"
#include "platform/resources/template.h"
#include "platform/scene/scene_manager.h"
#include "platform/time/time.h"

namespace Platform {
namespace {

// One row of the table. Reading as text lets registries with values of different types share the
// same comparison, and the name tells which row failed.
struct Registry {
    const char* name;
    std::function<void()> change;
    // What a run sees of the registry, as text.
    std::function<std::string()> read;
};

// The startup hook row keeps a reference to hookRuns, so the caller's counter must outlive the
// returned rows. The order of the rows matters too: changes are applied from top to bottom, and a
// later one may build on an earlier one.
std::vector<Registry> Registries(int& hookRuns) {
    return {
        {"time", [] { Time::BeginFrame(0.1f); }, [] { return std::to_string(Time::frameCount()); }},
        {"time scale", [] { Time::SetTimeScale(0.5f); },
         [] { return std::to_string(Time::timeScale()); }},
        {"screen", [] { Screen::SetSize(10, 20); }, [] { return std::to_string(Screen::width()); }},
        {"development mode", [] { Application::SetDevelopment(true); },
         [] { return std::to_string(Application::IsDevelopment()); }},
        {"quit", [] { Application::Quit(); },
         [] { return std::to_string(Application::quitRequested()); }},
        {"render settings", [] { RenderSettings::SetAntiAliasing(8); },
         [] { return std::to_string(RenderSettings::antiAliasing()); }},
        {"input",
         [] {
             // A single default touch is enough to move touchCount away from its fresh value, so
             // the other fields of the frame stay empty.
             Input::SetFrame(InputFrame{{Touch{}}, {}, {}, {}, {}, {}, {}, {}});
         },
         [] { return std::to_string(Input::touchCount()); }},
        {"pointer over UI", [] { EventSystem::SetPointerOverUI([](int) { return true; }); },
         [] { return std::to_string(EventSystem::IsPointerOverUI()); }},
        {"debug lines",
         [] {
             // A line is recorded only in development mode, so this change works only because the
             // "development mode" row comes earlier in the table. The duration of 10 s keeps the
             // line from counting as a one-frame line.
             DebugLines::AddLine({}, {1, 0, 0}, {}, 10);
         },
         [] { return std::to_string(DebugLines::lines().size()); }},
        {"resources", [] { Resources::Register(Template("Probe", [] { return nullptr; })); },
         [] { return std::to_string(Resources::Load("Probe") != nullptr); }},
        {"scenes", [] { SceneManager::RegisterScene("Probe", [](const std::string&) {}); },
         [] { return std::to_string(SceneManager::HasScene("Probe")); }},
        {"startup hooks",
         [&hookRuns] { StartupHooks::BeforeFirstSceneLoad(0, [&] { ++hookRuns; }); },
         [&hookRuns] {
             // The hooks are read by running them and counting how far the counter rises. The
             // counter itself isn't put back by a reset, so the difference is what counts: 0 when
             // fresh, 1 after the change, and 0 again after the reset.
             const int before = hookRuns;
             StartupHooks::RunBeforeFirstSceneLoad();
             return std::to_string(hookRuns - before);
         }},
        {"objects", [] { GameObject::Create("Probe"); },
         [] { return std::to_string(ObjectRegistry::GameObjects().size()); }},
    };
}

TEST(ProgramState, ResetEngineUndoesAChangeToEveryRegistry) {
    Log::Capture quiet;
    int hookRuns = 0;
    // Other tests in the same process may have left state behind, so the baseline is taken only
    // after a reset.
    ProgramState::ResetEngine();
    std::vector<Registry> registries = Registries(hookRuns);
    std::vector<std::string> fresh;
    for (const Registry& r : registries) fresh.push_back(r.read());

    // All changes are made before any row is read again, so the final reset has to undo them
    // together, not one at a time.
    for (const Registry& r : registries) r.change();
    // Guards the last check: a row whose change had no visible effect would match its fresh value
    // afterwards even if the reset did nothing for it.
    for (std::size_t i = 0; i < registries.size(); ++i)
        ASSERT_NE(registries[i].read(), fresh[i]) << registries[i].name << ": no change to undo";

    ProgramState::ResetEngine();
    for (std::size_t i = 0; i < registries.size(); ++i)
        EXPECT_EQ(registries[i].read(), fresh[i]) << registries[i].name;
}

// These counters start at a constant zero, so they are ready before the sign-ups below run during
// static initialization. The probes stay signed up for the whole process, which means resets made
// by other tests count here as well.
int g_engineResets = 0;
int g_frameworkResets = 0;
// Signed up as a registry of each part would be.
const ProgramState::SignUp kEngineProbe{ProgramState::Part::Engine, [] { ++g_engineResets; }};
const ProgramState::SignUp kFrameworkProbe{ProgramState::Part::Framework,
                                           [] { ++g_frameworkResets; }};

TEST(ProgramState, EachResetRunsItsOwnPartOnly) {
    Log::Capture quiet;
    // Starting values are noted because the counters may already be above zero, depending on which
    // tests ran before.
    const int engine = g_engineResets;
    const int framework = g_frameworkResets;
    ProgramState::ResetFramework();
    EXPECT_EQ(g_engineResets, engine);
    EXPECT_EQ(g_frameworkResets, framework + 1);
    ProgramState::ResetEngine();
    EXPECT_EQ(g_engineResets, engine + 1);
    // Still one above the start: the framework reset earlier in this test accounts for it, and the
    // engine reset added nothing.
    EXPECT_EQ(g_frameworkResets, framework + 1);
}

}  // namespace
}  // namespace Platform
