// GridFallExampleSystem: the grid demonstration's own rules. The board starts full of items; a
// click adds a holding item to an empty cell, a Shift-click a travelling one, and a
// Control-click removes the item under the finger and the one below it.
//
//   // Its level controller (grid_level_controller.h) drives it:
//   systems.Get<GridFallExampleSystem>().Awake();    // when the level starts
//   systems.Get<GridFallExampleSystem>().Update();   // every frame
#pragma once

#include "korvan/ecs/entity.h"
#include "korvan/ecs/system_base.h"
#include "korvan/grid/grid_comp.h"
#include "platform/math/vector2_int.h"
#include "platform/resources/template.h"

namespace Korvan::Grid {

class GridFallExampleSystem : public Ecs::SystemBase {
public:
    // Every cell of every grid gets a travelling item.
    void Awake();
    // Only in a frame in which the default finger went down.
    void Update();

private:
    // An item of the template on the cell's centre, stored in the cell.
    void Place(GridComp& grid, Platform::Vector2Int cell, const Platform::Template& item);
    // Empties an occupied cell on the board and ends its item.
    static void Remove(GridComp& grid, Platform::Vector2Int cell);
};

}  // namespace Korvan::Grid
