// Engine: boots the first scene and runs the frame loop.
//
// How a program boots the engine (the game's own runs are in app/run.cpp, app/run_window.cpp
// and app/main_web.cpp; tests use TestSupport::HeadlessGame):
//
//   int main() {
//       // Scenes are builders registered by path; hooks run around the first one.
//       Platform::SceneManager::RegisterScene("Menu", [](const std::string&) { BuildMenu(); });
//       Platform::StartupHooks::BeforeFirstSceneLoad(0, [] { RegisterComponents(); });
//
//       Platform::HeadlessBackend backend;          // or GlfwBackend, BrowserBackend
//       backend.SetScreen(1080, 1920);
//       Platform::Engine engine(backend);
//       if (!engine.Boot("Menu")) return 1;         // hooks, the scene built and awake, hooks
//
//       while (engine.running())                    // until someone calls Application::Quit
//           engine.Step(1.0f / 60.0f);              // one frame, in the order below
//
//       engine.Shutdown();                          // OnApplicationQuit, then every object goes
//       Platform::ProgramState::ResetEngine();      // only to boot again in the same process
//   }
//
// The game's runs loop through App::FrameLoop (app/frame_loop.h), which adds the clock, the
// scripted input and the end conditions around Step.
//
// One frame (Step):
//   1. the backend polls input: touches, mouse, keys, screen size;
//   2. UI pointer events are dispatched (EventSystem);
//   3. the fixed steps due (0.02 s each): FixedUpdate of every script, then the physics step
//      (bodies move, contacts are delivered: physics/physics.h);
//   4. Update of every script;
//   5. script routines advance one step;
//   6. LateUpdate of every script, then the particles move (particles/particles.h);
//   7. end of frame: deferred destructions, then a finished scene load swaps in;
//   8. the backend renders.
// Per-frame callbacks go to enabled scripts on active objects, by execution order, then
// creation order, from the frame after the script's Awake. An exception thrown by one is logged
// and the loop goes on with the next script.
//
// Boot: before-first-scene hooks, the first scene is built and wakes, after-first-scene hooks.
// Program-wide state lives in the platform's registries (objects, scenes, time, input...), each
// signed up with ProgramState (platform/app/program_state.h), which puts them all back between
// runs; there is one engine at a time.
#pragma once

#include <string>

#include "platform/engine/backend.h"

namespace Platform {

class Engine {
public:
    explicit Engine(Backend& backend);
    // Shuts down if still running.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // False (with an error logged) when the path has no scene; the engine then runs an empty
    // scene.
    [[nodiscard]] bool Boot(const std::string& firstScenePath);
    void Step(float deltaSeconds);
    // Quit notification, then every object is destroyed (OnDestroy runs), kept ones too.
    void Shutdown();

    // Delivered at once to every awake script on an active object.
    void NotifyFocus(bool hasFocus);
    void NotifyPause(bool paused);
    // Once per run; Shutdown sends it if nobody did.
    void NotifyQuit();

    bool booted() const { return booted_; }
    // Booted, not shut down, and nobody called Application::Quit.
    bool running() const;

private:
    Backend& backend_;
    bool booted_ = false;
    bool shutDown_ = false;
    bool quitNotified_ = false;
};

}  // namespace Platform
