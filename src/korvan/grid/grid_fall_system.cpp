// Grid fall: registration at start-up, and one frame of travel for every item of a board.
#include "korvan/grid/grid_fall_system.h"

#include <algorithm>

#include "korvan/bridge/transform_comp.h"
#include "korvan/core/kor_debug.h"
#include "korvan/ecs/filter.h"
#include "korvan/grid/grid_fall_comp.h"
#include "platform/app/application.h"
#include "platform/log/log.h"
#include "platform/math/color.h"
#include "platform/math/mathf.h"
#include "platform/time/time.h"

namespace Korvan::Grid {

using Bridge::TransformComp;
using Ecs::Entity;
using Platform::Vector2Int;
using Platform::Vector3;

namespace {

constexpr Vector2Int kUp{0, 1};
constexpr Vector2Int kDown{0, -1};
constexpr Vector2Int kLeft{-1, 0};
constexpr Vector2Int kRight{1, 0};

// Below this a distance gives no direction.
constexpr float kNoDirection = 0.00001f;

Vector3 DirectionOrZero(Vector3 v) {
    const float length = v.magnitude();
    return length > kNoDirection ? v / length : Vector3::zero();
}

}  // namespace

// Null both for an entity without the component and for a component whose transform is null, so
// callers need only one test.
Platform::Transform* GridFallSystem::TransformOf(Entity entity) {
    if (!world().HasComponent<TransformComp>(entity.id)) return nullptr;
    return world().GetComponent<TransformComp>(entity.id).transform;
}

// Only the presence of GridFallComp counts, so a holding item passes as well. The null test comes
// first and keeps the null entity's id out of the component lookup.
bool GridFallSystem::Falls(Entity entity) {
    return !entity.IsNull() && world().HasComponent<GridFallComp>(entity.id);
}

// Puts items already standing in the scene onto the boards: the world position picks the cell, the
// cell stores the item, and the item is then moved to the exact centre. An item off the board gets
// no cell, and since Fall reaches items through cells, it does not travel.
void GridFallSystem::Awake() {
    Q().Include<GridFallComp>().For<TransformComp>([this](Entity item, TransformComp& t) {
        if (t.transform == nullptr) return;
        Q().For<GridComp>([&](GridComp& grid) {
            const Vector2Int cell = grid.WorldPosToGridPos(t.transform->position());
            if (grid.description().IsOutOfBounds(cell)) {
                Platform::Log::Warning("Grid fall: {} stands off the board and is left there",
                                       item.ToString());
                return;
            }
            grid.SetCell(item, cell);
            t.transform->SetPosition(grid.GridPosToWorldPos(cell));
        });
    });
}

void GridFallSystem::Update() {
    const bool drawEmptyCells = Platform::Application::IsDevelopment();
    Q().For<GridComp>([&](GridComp& grid) {
        Fall(grid, kUp);
        if (!drawEmptyCells) return;
        for (Vector2Int pos : grid.description().IterateBottomLeftToTopRight())
            if (grid.IsEmpty(pos))
                Core::KorDebug::DrawSphere(grid.GridPosToWorldPos(pos), 0.5f,
                                           Platform::Color::red(), 0, 15);
    });
}

// Moves each item of the board by one frame. The walk starts at the edge the items travel towards,
// so the item ahead has already moved and may have freed its cell when its follower is handled. An
// item handed to the next cell lands in a part already walked, so it is not moved twice in a
// frame.
bool GridFallSystem::Fall(GridComp& gridComp, Vector2Int direction) {
    const GridDescription& description = gridComp.description();
    CellOrder order;
    float cellLength = 0;
    if (direction == kUp) {
        order = IterateTopLeftToBottomRight(description);
        cellLength = description.cellSize.y;
    } else if (direction == kLeft) {
        order = IterateLeftBottomToTopRight(description);
        cellLength = description.cellSize.x;
    } else if (direction == kRight) {
        order = IterateRightTopToBottomLeft(description);
        cellLength = description.cellSize.x;
    } else if (direction == kDown) {
        order = IterateBottomLeftToTopRight(description);
        cellLength = description.cellSize.y;
    } else {
        Platform::Log::Error("Invalid direction");
        order = IterateBottomLeftToTopRight(description);
    }

    // Turns false when an item changes cell, spends leftover movement past the next cell, closes a
    // gap or is put back on its centre behind a blocker. A move towards an empty cell that does
    // not reach it yet leaves this true.
    bool result = true;
    const float deltaTime = Platform::Time::deltaTime();
    // One item's frame.
    auto step = [&](Vector2Int pos) {
        const Entity entity = gridComp.GetCell(pos);
        if (!Falls(entity)) return;
        Platform::Transform* transform = TransformOf(entity);
        if (transform == nullptr) return;
        GridFallComp& fall = world().GetComponent<GridFallComp>(entity.id);

        // World units for this frame: at speed 4 and a frame of 0.05 seconds, 0.2 units.
        const float movement = deltaTime * fall.speed;
        const Vector3 cur = transform->position();
        const Vector3 centre = gridComp.GridPosToWorldPos(pos);

        if (fall.isStationary) {
            // The target is the item's own cell, so the clamp looks at the cell directly ahead and
            // limits the recentring by the item there.
            const float step =
                ClampPosMovement(movement, gridComp, pos, centre, direction, cur, cellLength);
            transform->SetPosition(Vector3::MoveTowards(cur, centre, step));
            return;
        }

        // A parking item on its row: it rolls on to the centre only while short of it along the
        // board's own axis; otherwise it stops here for good.
        if (parking.parksIn != nullptr && parking.parksIn(entity, pos.y)) {
            if (FindIfFalls(direction, centre - cur)) {
                transform->SetPosition(Vector3::MoveTowards(cur, centre, movement));
            } else {
                fall.speed = 0;
                if (parking.park != nullptr) parking.park(entity);
            }
            return;
        }

        // From here on the item is free to travel, and what lies in the next cell decides how: the
        // board's edge, an empty cell, another item with GridFallComp, or a blocker.
        const Vector2Int next = pos + direction;
        if (description.IsOutOfBounds(next)) {
            // The edge of the board: come to rest on the centre.
            if (!FindIfFalls(direction, centre - cur))
                transform->SetPosition(Vector3::MoveTowards(cur, centre, movement));
            return;
        }

        const Entity ahead = gridComp.GetCell(next);
        if (ahead.IsNull()) {
            Vector3 from;
            Vector3 reached;
            if (MoveToEmptyPos(gridComp, pos, direction, movement, from, reached, entity,
                               cellLength)) {
                // The position has crossed into the next cell, so the cell follows it. Both writes
                // are needed: without the first the item would stand in two cells, and without the
                // second in none.
                gridComp.SetEmpty(pos);
                gridComp.SetCell(entity, next);
                result = false;
            }
            // MoveToEmptyPos goes no further than the next centre, so a fast item can have
            // movement left over. With cells 2 long and movement 3 from centre to centre, 2 is
            // spent and 1 remains for the cell after that.
            const float moved = Vector3::Distance(from, reached);
            if (movement <= moved) return;
            const Vector2Int pos2 = next + direction;
            if (description.IsOutOfBounds(pos2)) return;
            float left = movement - moved;
            const Entity beyond = gridComp.GetCell(pos2);
            if (beyond.IsNull()) {
                // Only the position runs ahead here. The item stays registered in the cell it has
                // just entered, and a later frame hands it over to this one.
                transform->SetPosition(
                    Vector3::MoveTowards(reached, gridComp.GridPosToWorldPos(pos2), left));
                result = false;
                return;
            }
            if (!Falls(beyond)) return;
            const Platform::Transform* beyondTransform = TransformOf(beyond);
            if (beyondTransform == nullptr) return;
            const Vector3 q = beyondTransform->position();
            const Vector3 n = DirectionOrZero(q - reached);
            // Stops one cell length behind the item beyond. With cells 2 long, reached at y = 5,
            // that item at 7.5 and 2 units left, the limit is 7.5 - 2 = 5.5, so only 0.5 is used.
            left = std::min(left, Vector3::Distance(reached, q - n * cellLength));
            transform->SetPosition(Vector3::MoveTowards(reached, q, left));
            if (left > 0.001f) result = false;
            return;
        }

        if (Falls(ahead)) {
            const Platform::Transform* aheadTransform = TransformOf(ahead);
            if (aheadTransform == nullptr) return;
            // Along the road only: x comes from the cell centres, y and z from the real poses.
            const Vector3 aheadPos = aheadTransform->position();
            const Vector3 ref{centre.x, cur.y, cur.z};
            const Vector3 aheadRef{gridComp.GridPosToWorldPos(next).x, aheadPos.y, aheadPos.z};
            const float h = Vector3::Distance(ref, aheadRef);
            const Vector3 n = h > kNoDirection ? (aheadRef - ref) / h : Vector3::zero();
            // Closes the gap down to one cell length and no further: with cells 2 long, a distance
            // of 2.5 and movement 0.8, the item advances 0.5. In the other branch, at distance 1.5
            // and movement 0.1, it moves back by 0.3 of the missing 0.5.
            if (h > cellLength) {
                const float m = std::min(movement, h - cellLength);
                transform->SetPosition(Vector3::MoveTowards(ref, aheadRef, m));
                if (m > kNoDirection) result = false;
            } else {
                // Too close: back off to the one-cell gap at three times the item's own speed.
                transform->SetPosition(
                    Vector3::MoveTowards(ref, aheadRef - n * cellLength, 3 * movement));
            }
            return;
        }

        // A blocking item ahead: stand on the own cell's centre.
        transform->SetPosition(Vector3::MoveTowards(cur, centre, movement));
        if ((cur - centre).sqrMagnitude() >= 0.00001f) {
            transform->SetPosition(centre);
            result = false;
        }
    };
    if (direction == kUp) {
        // Only the occupied cells, in the same order: rows from the top, each from the left.
        const GridContainer<Entity>& cells = *gridComp.gridContainer;
        const std::size_t width = static_cast<std::size_t>(description.size.x);
        // Each row is the index range [row, row + width): at width 4, y = 2 covers 8 to 11.
        // NextFilled returns the range's end when no occupied cell is left, which ends the inner
        // loop. Searching again after each step is sound because an item moving up sets a bit in a
        // higher row, already done.
        for (int y = description.size.y - 1; y >= 0; --y) {
            const std::size_t row = static_cast<std::size_t>(y) * width;
            for (std::size_t i = cells.NextFilled(row, row + width); i < row + width;
                 i = cells.NextFilled(i + 1, row + width))
                step({static_cast<int>(i - row), y});
        }
    } else {
        for (Vector2Int pos : order) step(pos);
    }
    return result;
}

// Moves only the transform and reports whether the new position lies in the target cell; changing
// the cells is left to the caller. The start and end positions are returned so that the caller can
// work out the unused movement. The movement clamped here is a local copy, so the caller still has
// the full amount.
bool GridFallSystem::MoveToEmptyPos(GridComp& gridComp, Vector2Int currentGridPos,
                                    Vector2Int direction, float movement, Vector3& currentWorldPos,
                                    Vector3& targetPosThisFrame, Entity fallEntity,
                                    float cellSize) {
    Platform::Transform* transform = TransformOf(fallEntity);
    currentWorldPos = transform ? transform->position() : Vector3::zero();
    const Vector2Int target = currentGridPos + direction;
    const Vector3 targetCentre = gridComp.GridPosToWorldPos(target);
    movement = ClampPosMovement(movement, gridComp, target, targetCentre, direction,
                                currentWorldPos, cellSize);
    targetPosThisFrame = Vector3::MoveTowards(currentWorldPos, targetCentre, movement);
    if (transform == nullptr) return false;
    transform->SetPosition(targetPosThisFrame);
    return gridComp.WorldPosToGridPos(targetPosThisFrame) == target;
}

// Shortens a move so that it keeps one cell length from the item beyond the target. With cells 2
// long, the target centre at y = 5 and that item at 7.5, the stop is 5.5; from y = 4, a movement
// of 3 becomes 1.5. Any item with a transform counts here, travelling or not.
float GridFallSystem::ClampPosMovement(float movement, GridComp& gridComp, Vector2Int targetGridPos,
                                       Vector3 targetWorldPos, Vector2Int direction,
                                       Vector3 currentWorldPos, float cellSize) {
    const Vector2Int beyond = targetGridPos + direction;
    // The bounds test must come first, because the cell beyond may be off the board. With nobody
    // there, the movement is unlimited.
    if (gridComp.description().IsOutOfBounds(beyond) || gridComp.IsEmpty(beyond)) return movement;
    const Platform::Transform* beyondTransform = TransformOf(gridComp.GetCell(beyond));
    if (beyondTransform == nullptr) return movement;
    const Vector3 q = beyondTransform->position();
    const Vector3 stop = q - DirectionOrZero(q - targetWorldPos) * cellSize;
    return std::min(movement, Vector3::Distance(currentWorldPos, stop));
}

// True when dir points against the direction of travel, judged on x for sideways travel and on y
// otherwise. For kUp, a dir.y of -0.2 gives true and 0.2 gives false. With dir as centre minus
// position, true means the item is already past its centre.
bool GridFallSystem::FindIfFalls(Vector2Int direction, Vector3 dir) {
    // Offsets this small are the rounding of the board's own rotation (a board lying on the
    // ground puts its cell centres a hair above or below 0), not a real pass.
    const float along = direction.x != 0 ? dir.x : dir.y;
    const int sign = direction.x != 0 ? direction.x : direction.y;
    if (Platform::Mathf::Abs(along) <= kNoDirection) return false;
    return (sign >= 1 && along < 0) || (sign < 0 && along > 0);
}

// The row furthest up comes first, as upward travel needs. On a 6 x 10 board the walk runs (0, 9)
// to (5, 9), then (0, 8), and ends at (5, 0).
CellOrder GridFallSystem::IterateTopLeftToBottomRight(const GridDescription& d) {
    return CellOrder({{0, d.size.y - 1}, {1, 0}, {0, -1}, d.size.x}, d.size.x * d.size.y);
}

// Column by column from the left edge, so that for leftward travel the leading items are handled
// first.
CellOrder GridFallSystem::IterateLeftBottomToTopRight(const GridDescription& d) {
    return CellOrder({{0, 0}, {0, 1}, {1, 0}, d.size.y}, d.size.x * d.size.y);
}

// The mirror case for rightward travel: columns from the right edge, each from the top down.
CellOrder GridFallSystem::IterateRightTopToBottomLeft(const GridDescription& d) {
    return CellOrder({{d.size.x - 1, d.size.y - 1}, {0, -1}, {-1, 0}, d.size.y},
                     d.size.x * d.size.y);
}

// Row 0 first, so that for downward travel the lowest items make room before those above them.
CellOrder GridFallSystem::IterateBottomLeftToTopRight(const GridDescription& d) {
    return CellOrder({{0, 0}, {1, 0}, {0, 1}, d.size.x}, d.size.x * d.size.y);
}

}  // namespace Korvan::Grid
