// GridFallSystem: the movement rule of items that live in grid cells and travel one way along
// the grid (every car on the road). Each frame every item with a GridFallComp advances toward
// the next cell by its speed, takes over the next cell's registration once it has crossed the
// half-way point, keeps one cell length behind a moving item ahead, and stops at a blocking
// item or at the edge of the board. Only occupied cells are visited, so a big board costs what
// its items cost.
//
// Grid fall knows nothing of what its items are. An item that should stop for good on some row
// (a parked car arriving at its place) is named by the game through `parking`:
//
//   gridFall.parking = {&ParksIn, &Park};   // ParksIn(item, row) -> bool; Park(item)
#pragma once

#include "korvan/ecs/entity.h"
#include "korvan/ecs/system_base.h"
#include "korvan/grid/grid_cell_order.h"
#include "korvan/grid/grid_comp.h"
#include "korvan/grid/grid_description.h"
#include "platform/math/vector2_int.h"
#include "platform/math/vector3.h"

namespace Korvan::Grid {

class GridFallSystem : public Ecs::SystemBase {
public:
    // Which items park on which row, and what parking does to them besides stopping them.
    struct Parking {
        // True when the item parks on this row.
        bool (*parksIn)(Ecs::Entity item, int row) = nullptr;
        // Runs every frame the item stands parked on its row, after its speed was set to 0.
        void (*park)(Ecs::Entity item) = nullptr;
    };
    Parking parking;

    // Every item (TransformComp and GridFallComp) is registered in the cell it stands in on
    // every grid and placed on that cell's centre. An item off a board is left off it.
    void Awake();
    // Fall(grid, up) on every grid; in development mode, a red sphere on every empty cell.
    void Update();

    // Moves every item of the grid one frame along direction; true when no item changed its
    // cell or moved noticeably.
    bool Fall(GridComp& gridComp, Platform::Vector2Int direction);
    // Moves the item toward the centre of the next cell, held one cell length behind the item
    // beyond it; true when its nearest cell is now the next cell.
    bool MoveToEmptyPos(GridComp& gridComp, Platform::Vector2Int currentGridPos,
                        Platform::Vector2Int direction, float movement,
                        Platform::Vector3& currentWorldPos, Platform::Vector3& targetPosThisFrame,
                        Ecs::Entity fallEntity, float cellSize);
    // The step, shortened so that the item stays one cell length behind the item beyond its
    // target cell.
    float ClampPosMovement(float movement, GridComp& gridComp, Platform::Vector2Int targetGridPos,
                           Platform::Vector3 targetWorldPos, Platform::Vector2Int direction,
                           Platform::Vector3 currentWorldPos, float cellSize);
    // With dir = cell centre - item position: true when the item has passed its cell's centre
    // in the direction of travel, measured on the world axis named like the grid axis (x or y).
    // Offsets within 0.00001 count as none.
    static bool FindIfFalls(Platform::Vector2Int direction, Platform::Vector3 dir);

    // Rows from the top down, each from x = 0 rightward (items travelling up).
    static CellOrder IterateTopLeftToBottomRight(const GridDescription& description);
    // Columns from x = 0 rightward, each from the bottom up (items travelling left).
    static CellOrder IterateLeftBottomToTopRight(const GridDescription& description);
    // Columns from the rightmost leftward, each from the top down (items travelling right).
    static CellOrder IterateRightTopToBottomLeft(const GridDescription& description);
    // Rows from the bottom up, each from x = 0 rightward (items travelling down).
    static CellOrder IterateBottomLeftToTopRight(const GridDescription& description);

private:
    Platform::Transform* TransformOf(Ecs::Entity entity);
    bool Falls(Ecs::Entity entity);
};

}  // namespace Korvan::Grid
