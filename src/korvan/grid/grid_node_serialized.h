// GridNodeSerialized: marks its object's entity as a grid node.
//
//   node->AddScript<Bridge::GameObjectEntity>();
//   node->AddScript<GridNodeSerialized>();
#pragma once

#include "korvan/bridge/serialized_component.h"
#include "korvan/grid/grid_node_comp.h"

namespace Korvan::Grid {

class GridNodeSerialized : public Bridge::SerializedComponent<GridNodeComp> {};

}  // namespace Korvan::Grid
