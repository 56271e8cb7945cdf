// Program-wide set-up of the grid module.
//
//   Korvan::Grid::RegisterComponents();            // with the other modules', in the fixed order
#pragma once

namespace Korvan::Grid {

// Registers GridComp, GridPositionComp, GridNodeComp, GridPrefabCanvasComp, GridFallComp and
// GridItemComp, in that order.
// Call with the other modules' RegisterComponents, before the first world is created.
void RegisterComponents();

}  // namespace Korvan::Grid
