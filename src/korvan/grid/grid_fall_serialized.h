// GridFallSerialized: makes its object's entity an item that travels along the grid.
//
//   car->AddScript<Bridge::GameObjectEntity>();
//   car->AddScript<GridFallSerialized>()->component.speed = 3;   // with a GridPositionSerialized
#pragma once

#include "korvan/bridge/serialized_component.h"
#include "korvan/grid/grid_fall_comp.h"

namespace Korvan::Grid {

class GridFallSerialized : public Bridge::SerializedComponent<GridFallComp> {};

}  // namespace Korvan::Grid
