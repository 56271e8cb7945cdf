// GridPrefabReferences: the templates of the grid demonstration scene, set by its builder.
//
//   auto* references = scene->AddScript<GridPrefabReferences>();
//   references->gridItemPrefab = itemTemplate;
#pragma once

#include "platform/object/script.h"
#include "platform/resources/template.h"

namespace Korvan::Grid {

class GridPrefabReferences : public Platform::Script {
public:
    // An item that travels up the board.
    Platform::Template gridItemPrefab;
    // An item that holds its cell.
    Platform::Template gridItemNotFallingPrefab;
};

}  // namespace Korvan::Grid
