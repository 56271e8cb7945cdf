// The grid's conversions through its transform, its cell store and its walk along a direction.
#include "korvan/grid/grid_comp.h"

#include "korvan/core/vector_math.h"
#include "korvan/ecs/filter.h"
#include "platform/log/assert.h"
#include "platform/math/plane.h"

namespace Korvan::Grid {

using Platform::Vector2;
using Platform::Vector2Int;
using Platform::Vector3;

// Converts between world space, the board's local plane and its cells, and reads and writes the
// entities in those cells. A world point goes through the inverse of gridTransform, then
// GridDescription turns local x and y into a cell; the way back runs in reverse, and without a
// transform world and local are the same. Rays are first met with the board's plane, then take the
// same path. The description lives in the cell container, so whatever needs it also needs a bound
// container, which Cells() asserts.
GridComp* FindGrid(Ecs::World& world) {
    Ecs::ComponentRef<GridComp> board = world.Q().Singleton<GridComp>();
    return board.pool1 != nullptr ? &board.ref1() : nullptr;
}

GridContainer<Ecs::Entity>& GridComp::Cells() const {
    KORVAN_ASSERT(gridContainer != nullptr,
                  "GridComp without cells: bind it through GridSerialized or call "
                  "InitializeCells on a record with a container");
    return *gridContainer;
}

const GridDescription& GridComp::description() const {
    return Cells().description;
}

void GridComp::InitializeCells() {
    auto fresh = std::make_shared<GridContainer<Ecs::Entity>>(description());
    // A new store holds all-zero handles, which are not the null entity.
    for (Vector2Int pos : fresh->description.IterateBottomLeftToTopRight())
        fresh->SetCell(pos, Ecs::Entity::Null);
    // Only this record switches to the new store: copies made earlier keep sharing the old one.
    // The swap comes last because description() reads from the old container.
    gridContainer = std::move(fresh);
}

Vector3 GridComp::LocalToWorld(Vector2 localPos) const {
    Vector3 local{localPos.x, localPos.y, 0};
    const Platform::Transform* t = gridTransform.get();
    return t ? t->TransformPoint(local) : local;
}

Vector3 GridComp::GridPosToWorldPos(Vector2Int pos) const {
    return LocalToWorld(description().GridPosToLocalPos(pos));
}

Vector2Int GridComp::WorldPosToGridPos(Vector3 worldPos) const {
    const Platform::Transform* t = gridTransform.get();
    Vector3 local = t ? t->InverseTransformPoint(worldPos) : worldPos;
    return description().LocalPosToGridPos({local.x, local.y});
}

Vector3 GridComp::SnapWorldPos(Vector3 pos) const {
    const Platform::Transform* t = gridTransform.get();
    Vector3 local = t ? t->InverseTransformPoint(pos) : pos;
    Vector3 snapped = description().SnapLocalPos(local);
    return t ? t->TransformPoint(snapped) : snapped;
}

Vector3 GridComp::RaycastToWorldPos(const Platform::Ray& ray) const {
    const Platform::Transform* t = gridTransform.get();
    // The board lies in local XY, so its normal is the transform's forward axis and its position
    // is a point on the plane.
    Platform::Plane plane = t ? Platform::Plane(t->forward(), t->position())
                              : Platform::Plane(Vector3::forward(), Vector3::zero());
    return Core::VectorMath::RayPointOnPlane(ray, plane);
}

Vector2 GridComp::RaycastToGridLocalPos(const Platform::Ray& ray) const {
    Vector3 world = RaycastToWorldPos(ray);
    const Platform::Transform* t = gridTransform.get();
    // The hit lies on the board's plane, where local z is 0, so dropping z loses nothing.
    Vector3 local = t ? t->InverseTransformPoint(world) : world;
    return {local.x, local.y};
}

Vector2Int GridComp::RaycastToGridPos(const Platform::Ray& ray) const {
    return description().LocalPosToGridPos(RaycastToGridLocalPos(ray));
}

void GridComp::SetCell(Ecs::Entity entity, int x, int y) {
    // Callbacks run before the write, so GetCell inside one still returns the previous entity, and
    // a value it stores in this same cell is overwritten below.
    if (onCellChangedEvent.HasSubscribers())
        onCellChangedEvent.Invoke(CellChangedEvent{gridEntity, {x, y}, Ecs::Entity::Null, entity});
    Cells().SetCell(x, y, entity);
}

bool GridComp::RayCast(Vector2Int startPos, Vector2Int dir, HitInfo& hitInfo,
                       bool ignoreStartPos) const {
    const GridDescription& d = description();
    // With a zero dir this is the start cell even when ignoreStartPos is set.
    Vector2Int pos = ignoreStartPos ? startPos + dir : startPos;
    // A zero step would never leave the board: one look at the cell it stands on.
    const bool still = dir == Vector2Int::zero();
    // Bounds are tested before each read, as IsEmpty needs a position on the board. From (2, 0)
    // with dir (0, 2) the walk reads (2, 0), (2, 2), (2, 4) and skips the cells between.
    while (!d.IsOutOfBounds(pos)) {
        if (!IsEmpty(pos)) {
            hitInfo = HitInfo{GetCell(pos), pos};
            return true;
        }
        if (still) break;
        pos += dir;
    }
    // A miss overwrites hitInfo too. (0, 0) can be a real cell, so tell a miss by the return value
    // or the null entity.
    hitInfo = HitInfo{Ecs::Entity::Null, {0, 0}};
    return false;
}

}  // namespace Korvan::Grid
