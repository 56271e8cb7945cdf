// What every run (headless, window, screenshot) reads from the command line before it boots:
// the level file, the input script and the first scene, refused with one line and exit code 2
// when they are wrong; and the small pieces the runs share.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/input_script.h"
#include "app/options.h"
#include "game/level/level_file.h"
#include "platform/backends/headless/headless_backend.h"
#include "platform/engine/engine.h"

namespace App {

struct RunPlan {
    std::shared_ptr<const Game::LevelFile> level;
    std::string firstScene;
    std::vector<ScriptAction> actions;
    int exitCode = 0;  // non-zero: refused, the message is printed
};

// Sets development mode, the data folder and the seed; loads --level and --script; installs
// the game (InstallGame) and checks --scene against the registered scenes.
RunPlan PlanRun(const Options& options);

// Prints "traffic: <message>" and returns 2.
int Refuse(const std::string& message);
// Prints "traffic: <message>" and returns 1: the run started but could not do its job.
int Fail(const std::string& message);

// A headless engine booted into the plan's first scene, with the screen of --screen, the
// development keys and the fixed step of --dt.
struct HeadlessRun {
    Platform::HeadlessBackend backend;
    Platform::Engine engine{backend};
    float dt = 1.0f / 60.0f;
};
// Null when the first scene does not boot.
std::unique_ptr<HeadlessRun> BootHeadless(const Options& options, const RunPlan& plan);

// Where a grid cell of the running level is on the screen (for scripted swipes): its middle on
// the road, or, when the car standing in it is hidden there by a car drawn in front, a point
// where that car shows.
std::optional<CellOnScreen> LocateCell(Platform::Vector2Int cell);

// A chosen frame delta is taken as it is, not clamped like a stalled frame would be.
void UseFixedDelta(float dt);

}  // namespace App
