// GridItemSerialized: marks its object's entity as an item of the grid demonstration.
//
//   item->AddScript<Bridge::GameObjectEntity>();
//   item->AddScript<GridItemSerialized>();
#pragma once

#include "korvan/bridge/serialized_component.h"
#include "korvan/grid/grid_item_comp.h"

namespace Korvan::Grid {

class GridItemSerialized : public Bridge::SerializedComponent<GridItemComp> {};

}  // namespace Korvan::Grid
