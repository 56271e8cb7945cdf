// A rectangular board of equal cells centred on its local origin: conversions between cell
// positions (column x from the left, row y from the bottom, both from 0), flat indices and
// local positions, corner tests, and lazy walks over cells and neighbours.
//
//   GridDescription board{{4, 12}, {2, 2}};        // 4 lines of 12 rows, cells 2 x 2
//   if (!board.IsOutOfBounds(cell + Platform::Vector2Int{0, 1})) LookAhead(cell);
//   for (Platform::Vector2Int pos : board.IterateBottomLeftToTopRight()) Clear(pos);
#pragma once

#include <array>

#include "korvan/grid/indexed_positions.h"
#include "platform/math/vector2.h"
#include "platform/math/vector2_int.h"
#include "platform/math/vector3.h"

namespace Korvan::Grid {

// What a walk over cells or neighbours works each position out from.
struct GridPositionLayout {
    enum class Shape { Board, Column, Row, Neighbors, NeighborsAll };
    Shape shape = Shape::Board;
    Platform::Vector2Int origin;
    int width = 0;

    Platform::Vector2Int At(int i) const;
};

// A lazy sequence of cell positions: it holds the board's width and a few counters and works
// each position out on demand.
class GridPositions : public IndexedPositions<GridPositionLayout> {
public:
    using Shape = GridPositionLayout::Shape;
    using Layout = GridPositionLayout;

    GridPositions(Shape shape, Platform::Vector2Int origin, int width, int count)
        : IndexedPositions(Layout{shape, origin, width}, count) {}
};

struct GridDescription {
    Platform::Vector2Int size;  // columns, rows
    Platform::Vector2 cellSize;

    // The board's extent: cellSize * size.
    Platform::Vector2 Size() const;
    Platform::Vector2 BottomLeftGridCenter() const;

    Platform::Vector2 GridPosToLocalPos(Platform::Vector2Int pos) const;
    Platform::Vector2 GridPosToLocalPos(int x, int y) const { return GridPosToLocalPos({x, y}); }
    // The cell whose centre is nearest; exact halves go to the even cell, so the shared edge of
    // two cells belongs to the even one. May be off the board.
    Platform::Vector2Int LocalPosToGridPos(Platform::Vector2 local) const;

    int GridPosToIdx(Platform::Vector2Int pos) const { return pos.x + pos.y * size.x; }
    int GridPosToIdx(int x, int y) const { return x + y * size.x; }
    Platform::Vector2Int IdxToGridX(int idx) const;

    // The centre of the cell under (x, y) of localPos, with z = 0.
    Platform::Vector3 SnapLocalPos(Platform::Vector3 localPos) const;

    // Rows from the bottom, each from left to right.
    GridPositions IterateBottomLeftToTopRight() const;
    GridPositions IterateColumn(int x) const;
    GridPositions IterateRow(int y) const;
    // Left, up, right, down; off-board positions included.
    GridPositions IterateNeighborPositions(Platform::Vector2Int pos) const;
    // Left, left-up, up, right-up, right, right-down, down, left-down; off-board included.
    GridPositions IterateNeighborPositionsAll(Platform::Vector2Int pos) const;
    bool IsNeighbor(Platform::Vector2Int pos, Platform::Vector2Int neighbor) const;
    bool IsNeighborAll(Platform::Vector2Int pos, Platform::Vector2Int neighbor) const;

    bool IsBottomLeftCorner(Platform::Vector2Int pos) const { return pos == BottomLeftGridPos(); }
    bool IsBottomRightCorner(Platform::Vector2Int pos) const { return pos == BottomRightGridPos(); }
    bool IsTopLeftCorner(Platform::Vector2Int pos) const { return pos == TopLeftGridPos(); }
    bool IsTopRightCorner(Platform::Vector2Int pos) const { return pos == TopRightGridPos(); }
    bool IsCorner(Platform::Vector2Int pos) const;

    Platform::Vector2 GetCellTopLeftLocal(Platform::Vector2Int pos) const;
    Platform::Vector2 GetCellTopRightLocal(Platform::Vector2Int pos) const;
    Platform::Vector2 GetCellBottomLeftLocal(Platform::Vector2Int pos) const;
    Platform::Vector2 GetCellBottomRightLocal(Platform::Vector2Int pos) const;
    // normalizedPos runs from (0, 0) at the cell's bottom-left to (1, 1) at its top-right.
    Platform::Vector2 GetCellNormalizedLocal(Platform::Vector2Int pos,
                                             Platform::Vector2 normalizedPos) const;

    Platform::Vector2Int BottomLeftGridPos() const { return {0, 0}; }
    Platform::Vector2Int BottomRightGridPos() const { return {size.x - 1, 0}; }
    Platform::Vector2Int TopLeftGridPos() const { return {0, size.y - 1}; }
    Platform::Vector2Int TopRightGridPos() const { return {size.x - 1, size.y - 1}; }

    bool IsOutOfBounds(Platform::Vector2Int pos) const { return IsOutOfBounds(pos.x, pos.y); }
    bool IsOutOfBounds(int x, int y) const { return x < 0 || y < 0 || x >= size.x || y >= size.y; }
    // Into the board; a negative coordinate becomes 0.
    Platform::Vector2Int ClampGridPos(Platform::Vector2Int pos) const;

    bool operator==(const GridDescription&) const = default;
};

}  // namespace Korvan::Grid
