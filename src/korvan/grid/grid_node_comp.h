// GridNodeComp: marks the object of a grid node.
//
//   world.Q().Include<GridNodeComp>().For<Bridge::TransformComp>(...);   // every node of the board
#pragma once

namespace Korvan::Grid {

struct GridNodeComp {};

}  // namespace Korvan::Grid
