// Running the game from parsed options: the program-wide set-up and the headless frame loop.
#pragma once

#include "app/options.h"

namespace App {

// The scene the app starts in.
inline constexpr const char* kFirstScene = "Boot";

// Registers the scenes and program-start hooks of the game. Safe to call once per boot.
void InstallGame();

// Runs the game without a window until --frames frames have run or the app quits.
// Returns the process exit code.
int RunHeadless(const Options& options);

}  // namespace App
