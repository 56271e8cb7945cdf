// Mistakes in how a level's parked cars are laid out that no player can undo: a parked car of a
// wave that cannot reach its row because an earlier parked car stands below it in its line, a
// parked car in row 0 of a line that a wave's moving cars enter by, and a row parked full
// across every line, which no car can pass.
#pragma once

#include <string>
#include <vector>

#include "game/level/level_file.h"

namespace Game {

// One line per mistake, e.g. "wave 2: the parked car for line 2 row 12 stops below line 2's
// parked car at row 8"; empty when the layout is sound. Placed (lazy) parked cars are the
// game's own choice and are not looked at.
std::vector<std::string> LayoutProblems(const LevelFile& level);

}  // namespace Game
