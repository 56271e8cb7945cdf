// traffic --validate-levels: every level of the scene list must have a sound parked-car layout,
// be solved within its timeLimit by the solver, and not complete by itself without input.
#pragma once

#include <string>

#include "app/options.h"

namespace App {

// What one level's two runs said, and the line printed for it.
struct LevelVerdict {
    bool solved = false;
    double solvedSeconds = 0;
    bool idleCompletes = false;
    bool ok() const { return solved && !idleCompletes; }
};

// "level 3 assets/levels/level_03.json: solved in 12.3 s; idle: not complete"
std::string VerdictLine(int levelNo, const std::string& file, const LevelVerdict& verdict);

// Runs `program` (this executable) headless twice per level, solving and idle; prints one line
// per level and returns 0 when every level passes, 1 otherwise.
int ValidateLevels(const Options& options, const std::string& program);

}  // namespace App
