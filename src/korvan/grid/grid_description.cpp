// Cell conversions and walks of the grid description, in single precision.
#include "korvan/grid/grid_description.h"

#include <algorithm>

#include "platform/log/assert.h"
#include "platform/math/mathf.h"

namespace Korvan::Grid {

using Platform::Vector2;
using Platform::Vector2Int;
using Platform::Vector3;

namespace {

// The order here is the order in which the neighbour walk yields positions, and IsNeighbor
// searches the same table, so the walk and the test always agree.
constexpr std::array<Vector2Int, 4> kNeighbors{Vector2Int{-1, 0}, Vector2Int{0, 1},
                                               Vector2Int{1, 0}, Vector2Int{0, -1}};
constexpr std::array<Vector2Int, 8> kNeighborsAll{
    Vector2Int{-1, 0}, Vector2Int{-1, 1}, Vector2Int{0, 1},  Vector2Int{1, 1},
    Vector2Int{1, 0},  Vector2Int{1, -1}, Vector2Int{0, -1}, Vector2Int{-1, -1}};

}  // namespace

// The index is not checked here: the counts set by the Iterate functions keep i inside the offset
// tables and keep a zero width from being divided by. On a board 4 wide, i = 6 gives {6 % 4, 6 /
// 4} = (2, 1).
Vector2Int GridPositionLayout::At(int i) const {
    switch (shape) {
        case Shape::Board:
            return {i % width, i / width};
        case Shape::Column:
            return {origin.x, i};
        case Shape::Row:
            return {i, origin.y};
        case Shape::Neighbors:
            return origin + kNeighbors[i];
        case Shape::NeighborsAll:
            return origin + kNeighborsAll[i];
    }
    // Reached only if shape holds a value outside the enum.
    return origin;
}

Vector2 GridDescription::Size() const {
    return {cellSize.x * static_cast<float>(size.x), cellSize.y * static_cast<float>(size.y)};
}

Vector2 GridDescription::BottomLeftGridCenter() const {
    // Half a cell in from the board's lower left corner. For 4 x 12 cells of 2 x 2, Size() is (8,
    // 24), so this is (1, 1) - (4, 12) = (-3, -11).
    return cellSize * 0.5f - Size() * 0.5f;
}

Vector2 GridDescription::GridPosToLocalPos(Vector2Int pos) const {
    Vector2 bottomLeft = BottomLeftGridCenter();
    return {cellSize.x * static_cast<float>(pos.x) + bottomLeft.x,
            cellSize.y * static_cast<float>(pos.y) + bottomLeft.y};
}

// The inverse of GridPosToLocalPos, with rounding. On the 4 x 12 board of 2 x 2 cells, local x =
// 0.5 gives (0.5 + 3) / 2 = 1.75, so column 2; the shared edge at x = 0 gives 1.5, which also goes
// to the even column 2.
Vector2Int GridDescription::LocalPosToGridPos(Vector2 local) const {
    Vector2 bottomLeft = BottomLeftGridCenter();
    float qx = (local.x - bottomLeft.x) / cellSize.x;
    float qy = (local.y - bottomLeft.y) / cellSize.y;
    // Far-off or non-finite quotients (a zero cell size) saturate: off the board, never undefined.
    return {Platform::Mathf::RoundToInt(qx), Platform::Mathf::RoundToInt(qy)};
}

Vector2Int GridDescription::IdxToGridX(int idx) const {
    KORVAN_ASSERT(size.x > 0, "a board without columns has no flat indices");
    // Undoes GridPosToIdx: with 4 columns, index 7 becomes (3, 1) and 3 + 1 * 4 is 7 again. The
    // index itself is not checked against the number of cells.
    return {idx % size.x, idx / size.x};
}

Vector3 GridDescription::SnapLocalPos(Vector3 localPos) const {
    // Nothing is clamped on the way, so a point off the board snaps to the centre of the cell that
    // would lie there.
    Vector2 centre = GridPosToLocalPos(LocalPosToGridPos({localPos.x, localPos.y}));
    return {centre.x, centre.y, 0};
}

GridPositions GridDescription::IterateBottomLeftToTopRight() const {
    // Both sizes are tested because two negative ones would multiply to a positive count. A count
    // of 0 also keeps At from dividing by a width of 0.
    int count = size.x > 0 && size.y > 0 ? size.x * size.y : 0;
    return GridPositions(GridPositions::Shape::Board, {0, 0}, size.x, count);
}

GridPositions GridDescription::IterateColumn(int x) const {
    return GridPositions(GridPositions::Shape::Column, {x, 0}, size.x, size.y);
}

GridPositions GridDescription::IterateRow(int y) const {
    return GridPositions(GridPositions::Shape::Row, {0, y}, size.x, size.x);
}

GridPositions GridDescription::IterateNeighborPositions(Vector2Int pos) const {
    return GridPositions(GridPositions::Shape::Neighbors, pos, size.x, 4);
}

GridPositions GridDescription::IterateNeighborPositionsAll(Vector2Int pos) const {
    return GridPositions(GridPositions::Shape::NeighborsAll, pos, size.x, 8);
}

bool GridDescription::IsNeighbor(Vector2Int pos, Vector2Int neighbor) const {
    // Works on the difference alone: a cell is not its own neighbour, and neither position has to
    // be on the board.
    return std::ranges::find(kNeighbors, neighbor - pos) != kNeighbors.end();
}

bool GridDescription::IsNeighborAll(Vector2Int pos, Vector2Int neighbor) const {
    return std::ranges::find(kNeighborsAll, neighbor - pos) != kNeighborsAll.end();
}

bool GridDescription::IsCorner(Vector2Int pos) const {
    return IsBottomLeftCorner(pos) || IsBottomRightCorner(pos) || IsTopLeftCorner(pos) ||
           IsTopRightCorner(pos);
}

Vector2 GridDescription::GetCellTopLeftLocal(Vector2Int pos) const {
    return GridPosToLocalPos(pos) + Vector2{-cellSize.x / 2, cellSize.y / 2};
}

Vector2 GridDescription::GetCellTopRightLocal(Vector2Int pos) const {
    return GridPosToLocalPos(pos) + Vector2{cellSize.x / 2, cellSize.y / 2};
}

Vector2 GridDescription::GetCellBottomLeftLocal(Vector2Int pos) const {
    return GridPosToLocalPos(pos) - cellSize / 2;
}

Vector2 GridDescription::GetCellBottomRightLocal(Vector2Int pos) const {
    return GridPosToLocalPos(pos) + Vector2{cellSize.x / 2, -cellSize.y / 2};
}

Vector2 GridDescription::GetCellNormalizedLocal(Vector2Int pos, Vector2 normalizedPos) const {
    // Measured from the bottom-left corner, so (0.5, 0.5) is the cell's centre. Values outside 0
    // to 1 are not clamped and land outside the cell.
    return GetCellBottomLeftLocal(pos) + Vector2::Scale(normalizedPos, cellSize);
}

Vector2Int GridDescription::ClampGridPos(Vector2Int pos) const {
    // The upper limit is applied first and 0 last, so an axis of size 0 yields 0 rather than -1;
    // that position is still off such a board.
    return {std::max(0, std::min(pos.x, size.x - 1)), std::max(0, std::min(pos.y, size.y - 1))};
}

}  // namespace Korvan::Grid
