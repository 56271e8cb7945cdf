// GridFallSerialized: makes its object's entity an item that travels along the grid.
#pragma once

#include "korvan/bridge/serialized_component.h"
#include "korvan/grid/grid_fall_comp.h"

namespace Korvan::Grid {

class GridFallSerialized : public Bridge::SerializedComponent<GridFallComp> {};

}  // namespace Korvan::Grid
