// Program-wide set-up of the touch input module.
#pragma once

namespace Korvan::Input {

// Where the manager's creation sits among the hooks run once the first scene is awake.
inline constexpr int kFingerManagerHookOrder = 0;

// Registers the hook that creates the input manager once the first scene is awake. Call once
// per boot, before the first scene loads.
void RegisterStartupHooks();

}  // namespace Korvan::Input
