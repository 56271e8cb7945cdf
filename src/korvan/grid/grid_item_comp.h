// GridItemComp: marks an item of the grid-only demonstration scene.
#pragma once

namespace Korvan::Grid {

struct GridItemComp {};

}  // namespace Korvan::Grid
