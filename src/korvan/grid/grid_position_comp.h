// GridPositionComp: the cell an authored object was placed in, on which grid.
//
//   const GridPositionComp& placed = item.GetComponent<GridPositionComp>();
//   placed.gridEntity.GetComponent<GridComp>().SetCell(item, placed.gridPos);
#pragma once

#include "korvan/ecs/entity.h"
#include "platform/math/vector2_int.h"

namespace Korvan::Grid {

struct GridPositionComp {
    Ecs::Entity gridEntity = Ecs::Entity::Null;
    Platform::Vector2Int gridPos;
};

}  // namespace Korvan::Grid
