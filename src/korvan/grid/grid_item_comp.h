// GridItemComp: marks an item of the grid-only demonstration scene.
//
//   world.Q().Include<GridItemComp>().For<GridFallComp>([](GridFallComp& f) { f.speed = 1; });
#pragma once

namespace Korvan::Grid {

struct GridItemComp {};

}  // namespace Korvan::Grid
