// Engine: boots the first scene and runs the frame loop.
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
// signed up with ProgramState (app/program_state.h), which puts them all back between runs;
// there is one engine at a time.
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
