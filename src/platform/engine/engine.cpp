// The frame loop.
#include "platform/engine/engine.h"

#include <exception>

#include "platform/app/application.h"
#include "platform/app/startup_hooks.h"
#include "platform/input/event_system.h"
#include "platform/log/log.h"
#include "platform/object/object_registry.h"
#include "platform/object/script.h"
#include "platform/particles/particles.h"
#include "platform/physics/physics.h"
#include "platform/routine/scheduler.h"
#include "platform/scene/scene_manager.h"
#include "platform/time/time.h"

namespace Platform {
namespace {

// Scripts that may take per-frame callbacks this frame (Start first, if not yet).
bool Eligible(const Script& s) {
    // A script that woke in frame 10 first qualifies in frame 11. The alive() test comes first, so
    // a destroyed script is asked nothing further.
    return s.alive() && s.awake() && s.enabled() && s.gameObject()->activeInHierarchy() &&
           Detail::ScriptCalls::awakeFrame(s) < Time::frameCount();
}

bool RunsThisFrame(const Script& s) {
    return Eligible(s) && Detail::ScriptCalls::started(s);
}

// Scripts that hear about focus, pause and quit.
bool Listens(const Script& s) {
    // Looser than Eligible: a disabled script, one not yet started or one that woke this very
    // frame still hears these.
    return s.alive() && s.awake() && s.gameObject()->activeInHierarchy();
}

template <class Call>
void Guarded(Script& s, const char* what, Call&& call) {
    try {
        call(s);
    } catch (const std::exception& e) {
        Log::Error("{0} of '{1}' threw: {2}", what, s.name(), e.what());
    } catch (...) {
        Log::Error("{0} of '{1}' threw", what, s.name());
    }
}

using Callback = ObjectRegistry::Callback;

template <class Call>
void EachRunning(Callback callback, const char* what, Call&& call) {
    ObjectRegistry::ForEachScript(callback, [&](Script& s) {
        // Tested at each script's own turn, so one that an earlier callback in the same pass
        // disabled or destroyed is skipped.
        if (RunsThisFrame(s)) Guarded(s, what, call);
    });
}

template <class Call>
void EachListening(Callback callback, const char* what, Call&& call) {
    ObjectRegistry::ForEachScript(callback, [&](Script& s) {
        if (Listens(s)) Guarded(s, what, call);
    });
}

// Start for the scripts due to start this frame; those without a Start of their own are only
// marked, for the per-frame callbacks that wait on it.
void StartDue() {
    ObjectRegistry::ForEachScript(Callback::Start, [](Script& s) {
        if (!Eligible(s) || Detail::ScriptCalls::started(s)) return;
        if ((Detail::ScriptCalls::callbacks(s) & Detail::kCallStart) != 0) {
            Guarded(s, "Start", Detail::ScriptCalls::Start);
        } else {
            Detail::ScriptCalls::MarkStarted(s);
        }
        // Start may have destroyed its own script, so only a living one is reported. One whose
        // Start threw is still reported, as Guarded swallows the exception.
        if (s.alive()) ObjectRegistry::Started(s);
    });
}

}  // namespace

Engine::Engine(Backend& backend) : backend_(backend) {}

Engine::~Engine() {
    Shutdown();
}

bool Engine::Boot(const std::string& firstScenePath) {
    if (booted_) {
        Log::Error("The engine is already booted");
        return false;
    }
    // Set before the hooks run, so a nested Boot is refused. It also stays set when the load
    // fails, which lets Step run on, and after Shutdown, so one Engine object boots only once.
    booted_ = true;
    StartupHooks::RunBeforeFirstSceneLoad();
    bool loaded = SceneManager::LoadNow(firstScenePath);
    // Runs before the next hooks, so they don't meet objects that the scene's own startup asked to
    // destroy; the second call does the same for what those hooks destroy.
    ObjectRegistry::ProcessDestroyQueue();
    StartupHooks::RunAfterFirstSceneLoad();
    ObjectRegistry::ProcessDestroyQueue();
    ObjectRegistry::Purge();
    return loaded;
}

void Engine::Step(float deltaSeconds) {
    if (!booted_ || shutDown_) {
        Log::Error("Engine::Step needs a booted, running engine");
        return;
    }
    Time::BeginFrame(deltaSeconds);
    backend_.PollInput();
    EventSystem::Dispatch();

    // The only place in the frame where Start is given. A script enabled later, say in another's
    // Update, isn't started yet, so RunsThisFrame holds it back until the next frame.
    StartDue();
    int fixedSteps = Time::TakeFixedSteps();
    // With no step due, both FixedUpdate and physics are skipped and Update still runs. With three
    // due, each FixedUpdate pass is followed by its own simulation, so forces and contacts stay in
    // step.
    for (int i = 0; i < fixedSteps; ++i) {
        Time::BeginFixedStep();
        EachRunning(Callback::FixedUpdate, "FixedUpdate", Detail::ScriptCalls::FixedUpdate);
        Physics::Simulate(Time::fixedDeltaTime());
        Time::EndFixedStep();
    }
    EachRunning(Callback::Update, "Update", Detail::ScriptCalls::Update);
    RoutineScheduler::StepAll();
    EachRunning(Callback::LateUpdate, "LateUpdate", Detail::ScriptCalls::LateUpdate);
    Particles::Update(Time::deltaTime());

    ObjectRegistry::ProcessDestroyQueue();
    SceneManager::EndOfFrame();
    // What the new scene's Awake (or the unload) asked to destroy goes with this frame too.
    ObjectRegistry::ProcessDestroyQueue();
    ObjectRegistry::Purge();

    backend_.Render();
}

void Engine::Shutdown() {
    // Makes a repeated call harmless, such as the destructor's after an explicit Shutdown.
    if (!booted_ || shutDown_) return;
    NotifyQuit();
    // Follows the quit notification, because scripts must still be alive to receive it.
    ObjectRegistry::DestroyAll();
    RoutineScheduler::Reset();
    shutDown_ = true;
}

void Engine::NotifyFocus(bool hasFocus) {
    Application::SetFocused(hasFocus);
    EachListening(Callback::ApplicationFocus, "OnApplicationFocus",
                  [&](Script& s) { Detail::ScriptCalls::OnApplicationFocus(s, hasFocus); });
}

void Engine::NotifyPause(bool paused) {
    Application::SetPaused(paused);
    EachListening(Callback::ApplicationPause, "OnApplicationPause",
                  [&](Script& s) { Detail::ScriptCalls::OnApplicationPause(s, paused); });
}

void Engine::NotifyQuit() {
    if (quitNotified_) return;
    // Set before delivery, so a handler that leads back here doesn't send the notification a
    // second time.
    quitNotified_ = true;
    EachListening(Callback::ApplicationQuit, "OnApplicationQuit",
                  Detail::ScriptCalls::OnApplicationQuit);
}

bool Engine::running() const {
    return booted_ && !shutDown_ && !Application::quitRequested();
}

}  // namespace Platform
