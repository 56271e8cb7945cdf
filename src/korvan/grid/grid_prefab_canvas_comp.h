// GridPrefabCanvasComp: a board of templates, one per cell (the empty template for none), that
// a level can be laid out from.
//
//   const auto& layout = *canvas.GetComponent<GridPrefabCanvasComp>().prefabGridsContainer;
//   if (layout.GetCell({1, 3}).valid()) Platform::Instantiate(layout.GetCell({1, 3}));
#pragma once

#include <memory>

#include "korvan/grid/grid_container.h"
#include "platform/resources/template.h"

namespace Korvan::Grid {

struct GridPrefabCanvasComp {
    // Shared by copies of the record, as the authored board is one board.
    std::shared_ptr<GridContainer<Platform::Template>> prefabGridsContainer;
};

}  // namespace Korvan::Grid
