// GridComp: a board placed in the world. It holds the board's cells (the entity standing in
// each, or the null entity), the transform that places the board, and the conversions between
// world positions, rays and cells.
//
// The board lies in the local XY plane of its transform (local x across the road, local y along
// it, local z 0); every conversion goes through the transform, so any pose works.
//
//   GridComp& grid = gridEntity.GetComponent<GridComp>();
//   Vector2Int cell = grid.WorldPosToGridPos(car->position());
//   if (!grid.description().IsOutOfBounds(cell) && grid.IsEmpty(cell)) grid.SetCell(car, cell);
#pragma once

#include <memory>

#include "korvan/ecs/entity.h"
#include "korvan/ecs/fwd.h"
#include "korvan/grid/cell_changed_event.h"
#include "korvan/grid/grid_container.h"
#include "korvan/grid/grid_description.h"
#include "platform/math/ray.h"
#include "platform/math/vector2.h"
#include "platform/math/vector2_int.h"
#include "platform/math/vector3.h"
#include "platform/object/ref.h"
#include "platform/object/transform.h"

namespace Korvan::Grid {

struct GridComp {
    // What RayCast found: the first occupied cell, or the null entity at (0, 0).
    struct HitInfo {
        Ecs::Entity entity = Ecs::Entity::Null;
        Platform::Vector2Int entityGridPos;
    };

    // Shared by copies of the record: every copy sees the same cells.
    std::shared_ptr<GridContainer<Ecs::Entity>> gridContainer;
    // A missing (destroyed) transform leaves the board unmoved at the world origin.
    Platform::Ref<Platform::Transform> gridTransform;
    Ecs::Entity gridEntity = Ecs::Entity::Null;
    // Raised by SetCell, before the cell is written.
    CellChangedCallbacks onCellChangedEvent;

    const GridDescription& description() const;

    // A fresh store of the same description with every cell empty; raises nothing.
    void InitializeCells();

    // --- world and cells ---
    // The cell centre, in world space.
    Platform::Vector3 GridPosToWorldPos(Platform::Vector2Int pos) const;
    Platform::Vector3 GridPosToWorldPos(int x, int z) const { return GridPosToWorldPos({x, z}); }
    // The nearest cell (halves to the even one); may be off the board.
    Platform::Vector2Int WorldPosToGridPos(Platform::Vector3 worldPos) const;
    // The world centre of the cell nearest to pos.
    Platform::Vector3 SnapWorldPos(Platform::Vector3 pos) const;
    // A point of the board's plane, given in the board's local x and y.
    Platform::Vector3 LocalToWorld(Platform::Vector2 localPos) const;

    // --- rays onto the board's plane ---
    // Where the ray's line meets the plane, behind the ray's origin too; the origin itself when
    // the ray runs along the plane.
    Platform::Vector3 RaycastToWorldPos(const Platform::Ray& ray) const;
    Platform::Vector2 RaycastToGridLocalPos(const Platform::Ray& ray) const;
    Platform::Vector2Int RaycastToGridPos(const Platform::Ray& ray) const;

    // --- cells; positions must be on the board (test description().IsOutOfBounds first) ---
    Ecs::Entity GetCell(Platform::Vector2Int pos) const { return Cells().GetCell(pos); }
    Ecs::Entity GetCell(int x, int y) const { return Cells().GetCell(x, y); }
    void SetCell(Ecs::Entity entity, Platform::Vector2Int pos) { SetCell(entity, pos.x, pos.y); }
    void SetCell(Ecs::Entity entity, int x, int y);
    void SetEmpty(Platform::Vector2Int pos) { Cells().SetCell(pos, Ecs::Entity::Null); }
    void SetEmpty(int x, int y) { Cells().SetCell(x, y, Ecs::Entity::Null); }
    bool IsEmpty(Platform::Vector2Int pos) const { return GetCell(pos).IsNull(); }
    bool IsEmpty(int x, int y) const { return GetCell(x, y).IsNull(); }

    // Walks from startPos (from the next cell when ignoreStartPos) in steps of dir while on the
    // board; the first occupied cell is the hit. A zero dir looks at the start cell only.
    bool RayCast(Platform::Vector2Int startPos, Platform::Vector2Int dir, HitInfo& hitInfo,
                 bool ignoreStartPos) const;

private:
    GridContainer<Ecs::Entity>& Cells() const;
};

// The world's board: the GridComp of the first entity that has one (a level has one board), or
// null. Looked up on each call, so a kept pointer never outlives a move of the board's row.
GridComp* FindGrid(Ecs::World& world);

}  // namespace Korvan::Grid
