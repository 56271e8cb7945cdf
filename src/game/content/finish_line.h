// The finish line: a chequered band across the whole road at the board's far end, where the cars
// that get through leave it, so a car's last moment reads as crossing the line. Beyond it the
// lane dashes fade out under fresh asphalt; the side lines run on.
#pragma once

#include "korvan/grid/grid_description.h"

namespace Game {

// Lies on the road surface, under the cars; it does not scroll with the road.
void BuildFinishLine(const Korvan::Grid::GridDescription& board);

}  // namespace Game
