// Program-wide set-up of the touch input module.
//
//   Korvan::Input::RegisterComponents();      // JoyStickComp
//   Korvan::Input::RegisterStartupHooks();    // the persistent input manager after the first scene
#pragma once

namespace Korvan::Input {

// Where the manager's creation sits among the hooks run once the first scene is awake.
inline constexpr int kFingerManagerHookOrder = 0;

// Registers JoyStickComp. Call after the bridge's, with the other modules' RegisterComponents,
// in a fixed order, before the first world is created.
void RegisterComponents();

// Registers the hook that creates the input manager once the first scene is awake. Call once
// per boot, before the first scene loads.
void RegisterStartupHooks();

}  // namespace Korvan::Input
