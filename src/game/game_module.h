// Program-wide set-up of the game rules: the game's component types, registered after the
// framework's (pass RegisterComponents to Korvan::InstallProgramStartHooks).
#pragma once

namespace Game {

// Registers the game's component types in one fixed order, so their ids are the same on every
// run. Call once the framework's types are registered, before the first world.
void RegisterComponents();

}  // namespace Game
