// Program-wide set-up of the framework: every module's component types in one fixed order (so
// component ids are the same on every run) and the hooks that run once per boot.
//
//   Korvan::InstallProgramStartHooks(&Game::RegisterComponents);   // once, before Engine::Boot
//   engine.Boot("Preload");
#pragma once

namespace Korvan {

// Registers the component types of every framework module, in a fixed order. The game
// registers its own types after these.
void RegisterAllComponents();

// Registers the start-up hooks of the framework with the platform:
//   before the first scene: every registry signed up with ProgramState::Part::Framework goes
//   back to its start state (component ids and tags, the bridge's registration list, the hash
//   helper, the tutorial's parked values, the save store's cache, the cheat registry), the
//   component types are registered (the bridge's pool hook with them) and the persistent
//   "[Korvan] Auto Save" object is created;
//   once the first scene is awake: the persistent "[Korvan] FingerManagerMono".
// `registerGameComponents` runs right after the framework's types are registered.
void InstallProgramStartHooks(void (*registerGameComponents)() = nullptr);

// Where those hooks sit among the platform's start-up hooks.
inline constexpr int kResetHookOrder = -1000;
inline constexpr int kAutoSaveHookOrder = -900;

}  // namespace Korvan
