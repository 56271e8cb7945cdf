// Running the game from parsed options: the program-wide set-up and the headless frame loop.
#pragma once

#include "app/options.h"

namespace App {

// The scene the app starts in: the preload scene, which goes on to the last unlocked level.
inline constexpr const char* kFirstScene = "Preload";

// Registers the scenes and program-start hooks of the game. Safe to call once per boot.
void InstallGame();

// Runs the game without a window until --frames frames have run, the app quits, or (without
// --level) --until-level is playing.
// Returns the process exit code.
int RunHeadless(const Options& options);

}  // namespace App
