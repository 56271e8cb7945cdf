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
    return s.alive() && s.awake() && s.enabled() && s.gameObject()->activeInHierarchy() &&
           Detail::ScriptCalls::awakeFrame(s) < Time::frameCount();
}

bool RunsThisFrame(const Script& s) {
    return Eligible(s) && Detail::ScriptCalls::started(s);
}

// Scripts that hear about focus, pause and quit.
bool Listens(const Script& s) {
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

template <class Call>
void EachRunning(const char* what, Call&& call) {
    ObjectRegistry::ForEachScript([&](Script& s) {
        if (RunsThisFrame(s)) Guarded(s, what, call);
    });
}

template <class Call>
void EachListening(const char* what, Call&& call) {
    ObjectRegistry::ForEachScript([&](Script& s) {
        if (Listens(s)) Guarded(s, what, call);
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
    booted_ = true;
    StartupHooks::RunBeforeFirstSceneLoad();
    bool loaded = SceneManager::LoadNow(firstScenePath);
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

    ObjectRegistry::ForEachScript([](Script& s) {
        if (Eligible(s) && !Detail::ScriptCalls::started(s)) {
            Guarded(s, "Start", Detail::ScriptCalls::Start);
        }
    });
    int fixedSteps = Time::TakeFixedSteps();
    for (int i = 0; i < fixedSteps; ++i) {
        Time::BeginFixedStep();
        EachRunning("FixedUpdate", Detail::ScriptCalls::FixedUpdate);
        Physics::Simulate(Time::fixedDeltaTime());
        Time::EndFixedStep();
    }
    EachRunning("Update", Detail::ScriptCalls::Update);
    RoutineScheduler::StepAll();
    EachRunning("LateUpdate", Detail::ScriptCalls::LateUpdate);
    Particles::Update(Time::deltaTime());

    ObjectRegistry::ProcessDestroyQueue();
    SceneManager::EndOfFrame();
    // What the new scene's Awake (or the unload) asked to destroy goes with this frame too.
    ObjectRegistry::ProcessDestroyQueue();
    ObjectRegistry::Purge();

    backend_.Render();
}

void Engine::Shutdown() {
    if (!booted_ || shutDown_) return;
    NotifyQuit();
    ObjectRegistry::DestroyAll();
    RoutineScheduler::Reset();
    shutDown_ = true;
}

void Engine::NotifyFocus(bool hasFocus) {
    Application::SetFocused(hasFocus);
    EachListening("OnApplicationFocus",
                  [&](Script& s) { Detail::ScriptCalls::OnApplicationFocus(s, hasFocus); });
}

void Engine::NotifyPause(bool paused) {
    Application::SetPaused(paused);
    EachListening("OnApplicationPause",
                  [&](Script& s) { Detail::ScriptCalls::OnApplicationPause(s, paused); });
}

void Engine::NotifyQuit() {
    if (quitNotified_) return;
    quitNotified_ = true;
    EachListening("OnApplicationQuit", Detail::ScriptCalls::OnApplicationQuit);
}

bool Engine::running() const {
    return booted_ && !shutDown_ && !Application::quitRequested();
}

}  // namespace Platform
