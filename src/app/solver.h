// The level solver: plays a running level by itself from what a player sees (the cars, their
// lines and speeds) and swipes cars sideways so moving cars do not wait behind parked ones.
// Its swipes go in as scripted fingers, so a solved run replays from the script it prints.
#pragma once

#include <string>
#include <vector>

#include "app/input_script.h"
#include "app/options.h"
#include "platform/backends/headless/headless_backend.h"
#include "platform/engine/engine.h"

namespace App {

struct LevelPlay {
    std::string summary;  // SummaryLine of the last frame
    std::string script;   // the swipes made, one "at T swipe CX CY dir" line each
    bool completed = false;
    double time = 0;  // game seconds played
    long frames = 0;
};

// Plays the booted level until it ends or `timeLimit` game seconds have run. `actions` are fed
// as a script; with `solve`, the solver adds its own swipes.
LevelPlay PlayLevel(Platform::Engine& engine, Platform::HeadlessBackend& backend, float dt,
                    double timeLimit, std::vector<ScriptAction> actions, bool solve);

// traffic --headless --solve FILE: prints a script of the swipes that --script plays back: a
// comment naming the command, the swipes, and the JSON summary as a last comment ("# {...}").
int RunSolve(const Options& options);

// The summary line out of a solver's last line ("# {...}"); other lines unchanged.
std::string SolvedSummary(const std::string& lastLine);

}  // namespace App
