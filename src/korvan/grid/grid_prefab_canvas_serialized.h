// GridPrefabCanvasSerialized: authors a board of templates on its object's entity.
//
//   board->AddScript<Bridge::GameObjectEntity>();
//   board->AddScript<GridPrefabCanvasSerialized>()->component.prefabGridsContainer = layout;
#pragma once

#include "korvan/bridge/serialized_component.h"
#include "korvan/grid/grid_prefab_canvas_comp.h"

namespace Korvan::Grid {

class GridPrefabCanvasSerialized : public Bridge::SerializedComponent<GridPrefabCanvasComp> {};

}  // namespace Korvan::Grid
