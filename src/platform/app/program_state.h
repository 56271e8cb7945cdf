// ProgramState: the program-wide state, put back to its start in one call. Every registry whose
// state outlives a run signs itself up here, in the file that holds that state, so no list kept
// by hand can forget one (and a registry whose file is not linked in has nothing to reset).
//
//   // time.cpp, beside the clock it resets:
//   const ProgramState::SignUp kClockSignUp{ProgramState::Part::Engine, &Time::Reset};
//
//   ProgramState::ResetEngine();     // tests and benchmarks, between two runs in one process
//   ProgramState::ResetFramework();  // the framework's program-start hook, before each boot
#pragma once

namespace Platform {

class ProgramState {
public:
    enum class Part {
        // The scene objects and their routines: dropped before the rest of the engine, whose
        // registries they may still reach while they go.
        Objects,
        // The engine's other registries: scenes, time, input, screen, resources, hooks...
        Engine,
        // The in-house framework's registries (component ids, tags, the bridge's list, the cheat
        // registry, caches), which its program-start hook resets before every boot.
        Framework,
    };

    // Signs `reset` up for `part`; one namespace-scope constant per registry.
    class SignUp {
    public:
        SignUp(Part part, void (*reset)());
    };

    // Objects (dropped without callbacks; Engine::Shutdown is the way with them), then every
    // other engine registry: the platform as a fresh process has it.
    static void ResetEngine();
    // Every framework registry.
    static void ResetFramework();
    // How many resets are signed up for `part` (tests).
    static int SignedUp(Part part);
};

}  // namespace Platform
