// Running the game with pictures: in a desktop window (the default when a display exists) or
// headless with one frame drawn offscreen into a PNG (--screenshot). Both share the headless
// run's set-up (InstallGame, --level, --dev, --data-dir, --seed).
#pragma once

#include <string>

#include "app/options.h"

namespace App {

// Plays in a portrait window (540 x 960 unless --screen) until it is closed, --frames frames
// have run, or the app quits; then logs the frame times. Without a display it says so in one
// line and runs RunHeadless instead. Returns the process exit code.
int RunWindow(const Options& options);

// A headless run (fixed --dt clock, --script input) that draws frame --frames (default 1) of
// the --screen size (default 540 x 960) offscreen into options.screenshot and exits: 0 when
// written, 1 when it could not be (no display for the OpenGL context, unwritable file).
// `firstScene` replaces the scene booted (the --level scene or the first scene).
int RunScreenshot(const Options& options, const std::string& firstScene = "");

}  // namespace App
