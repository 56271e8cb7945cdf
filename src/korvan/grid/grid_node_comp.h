// GridNodeComp: marks the object of a grid node.
#pragma once

namespace Korvan::Grid {

struct GridNodeComp {};

}  // namespace Korvan::Grid
