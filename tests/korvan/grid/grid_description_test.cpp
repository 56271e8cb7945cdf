/*
 * Pins down the arithmetic of a board description: the board is centred on its local origin, cells
 * are addressed by column and row from the bottom left, and positions convert both ways between
 * local space, cells and flat indices. The conversions neither clamp nor check, so a point off the
 * board yields an off-board cell that callers sort out with IsOutOfBounds or ClampGridPos. The
 * traversals are ranges compared here as whole lists, which makes their order part of the
 * contract. Quarter turns of integer vectors are checked at the end.
 */
#include "korvan/grid/grid_description.h"

#include <gtest/gtest.h>

#include <limits>
#include <ranges>
#include <vector>

#include "korvan/grid/vector2_int_extensions.h"

using Korvan::Grid::GridDescription;
using Korvan::Grid::GridPositions;
using Platform::Vector2;
using Platform::Vector2Int;
using Platform::Vector3;

namespace {
// Walks the range once through its iterators, so a comparison covers the order as well as the
// cells.
std::vector<Vector2Int> Collect(const GridPositions& positions) {
    return {positions.begin(), positions.end()};
}
}  // namespace

// The cell is q = (local - bottom left centre) / cell size, rounded to the nearest integer with
// halves going to the even one. For x = 0.99 that is (0.99 + 2) / 2 = 1.495, so column 1.
TEST(GridDescription, LocalPositionsRoundHalvesToTheEvenCell) {
    const GridDescription d{{3, 1}, {2, 2}};
    // Half the board back and half a cell in: -(3 * 2) / 2 + 2 / 2 = -2 across, and -2 / 2 + 2 / 2
    // = 0 for the single row.
    EXPECT_EQ(d.BottomLeftGridCenter(), Vector2(-2, 0));
    EXPECT_EQ(d.Size(), Vector2(6, 2));
    struct Case {
        float localX;
        int column;
    };
    const Case cases[] = {
        {-2, 0},    {0, 1},     {2, 2},  // centres
        {-1, 0},    {1, 2},              // shared edges: q = 0.5 -> 0, q = 1.5 -> 2
        {-3, 0},    {3, 2},              // board edges: q = -0.5 -> 0, q = 2.5 -> 2
        {4, 3},     {-5, -2},            // off the board: q = 3, q = -1.5 -> -2
        {-0.9f, 1}, {0.99f, 1},
    };
    for (const Case& c : cases) {
        Vector2Int cell = d.LocalPosToGridPos({c.localX, 0});
        EXPECT_EQ(cell, Vector2Int(c.column, 0)) << "local x " << c.localX;
        // Both outer edges count as on the board only because the last column, 2, is even. With 4
        // columns the right edge would give q = 3.5 -> 4, which is off it.
        EXPECT_EQ(d.IsOutOfBounds(cell), c.column < 0 || c.column > 2) << "local x " << c.localX;
    }
    // Rows follow the same rule: local y = 1 is the top edge of row 0, q = 0.5 -> 0.
    EXPECT_EQ(d.LocalPosToGridPos({0, 1}), Vector2Int(1, 0));
    EXPECT_EQ(d.LocalPosToGridPos({0, 3}), Vector2Int(1, 2));  // q = 1.5 -> 2
}

TEST(GridDescription, DegenerateCellSizesGiveOffBoardCellsNotGarbage) {
    // A zero width makes q infinite or NaN, and converting such a float to int is undefined in
    // C++, so the result has to be chosen before the cast.
    const GridDescription flat{{3, 3}, {0, 1}};
    EXPECT_TRUE(flat.IsOutOfBounds(flat.LocalPosToGridPos({1, 0})));
    EXPECT_TRUE(flat.IsOutOfBounds(flat.LocalPosToGridPos({0, 0})));  // 0 / 0
    const GridDescription huge{{3, 3}, {1e-30f, 1}};
    // q is about 1e30, far beyond int, and ends at the largest int instead of an arbitrary value.
    EXPECT_EQ(huge.LocalPosToGridPos({1, 0}).x, std::numeric_limits<int>::max());
}

TEST(GridDescription, CellPositionsIndicesAndLocalCorners) {
    const GridDescription d{{4, 2}, {2, 1}};
    EXPECT_EQ(d.BottomLeftGridCenter(), Vector2(-3, -0.5f));
    EXPECT_EQ(d.GridPosToLocalPos({3, 1}), Vector2(3, 0.5f));
    EXPECT_EQ(d.GridPosToLocalPos(0, 0), Vector2(-3, -0.5f));
    // Indices run row by row: 1 * 4 + 3 = 7, and back again 7 % 4 = 3, 7 / 4 = 1.
    EXPECT_EQ(d.GridPosToIdx({3, 1}), 7);
    EXPECT_EQ(d.IdxToGridX(7), Vector2Int(3, 1));
    for (Vector2Int cell : d.IterateBottomLeftToTopRight()) {
        EXPECT_EQ(d.IdxToGridX(d.GridPosToIdx(cell)), cell);
        EXPECT_EQ(d.LocalPosToGridPos(d.GridPosToLocalPos(cell)), cell);
    }

    // Cell (1, 0) is centred on (-1, -0.5) and measures 2 × 1, so it spans x -2..0 and y -1..0.
    EXPECT_EQ(d.GetCellBottomLeftLocal({1, 0}), Vector2(-2, -1));
    EXPECT_EQ(d.GetCellBottomRightLocal({1, 0}), Vector2(0, -1));
    EXPECT_EQ(d.GetCellTopLeftLocal({1, 0}), Vector2(-2, 0));
    EXPECT_EQ(d.GetCellTopRightLocal({1, 0}), Vector2(0, 0));
    // The fraction counts from the cell's bottom left: -2 + 0.25 * 2 = -1.5 and -1 + 0.5 * 1 =
    // -0.5.
    EXPECT_EQ(d.GetCellNormalizedLocal({1, 0}, {0.25f, 0.5f}), Vector2(-1.5f, -0.5f));
    // q = (1.7, 1.4) rounds to cell (2, 1), whose centre is (1, 0.5); the incoming z is dropped.
    EXPECT_EQ(d.SnapLocalPos({0.4f, 0.9f, 7}), Vector3(1, 0.5f, 0));
}

TEST(GridDescription, IterationOrders) {
    const GridDescription square{{2, 2}, {1, 1}};
    EXPECT_EQ(Collect(square.IterateBottomLeftToTopRight()),
              (std::vector<Vector2Int>{{0, 0}, {1, 0}, {0, 1}, {1, 1}}));

    const GridDescription d{{3, 2}, {1, 1}};
    EXPECT_EQ(Collect(d.IterateColumn(2)), (std::vector<Vector2Int>{{2, 0}, {2, 1}}));
    EXPECT_EQ(Collect(d.IterateRow(1)), (std::vector<Vector2Int>{{0, 1}, {1, 1}, {2, 1}}));
    EXPECT_EQ(Collect(d.IterateBottomLeftToTopRight()).size(), 6u);

    // Each traversal starts afresh, and iterators outlive their range.
    GridPositions row = d.IterateRow(0);
    EXPECT_EQ(Collect(row), Collect(row));
    // The range is a temporary that is gone after this statement, so the iterator must carry all
    // it needs itself.
    auto it = d.IterateColumn(1).begin();
    EXPECT_EQ(*++it, Vector2Int(1, 1));
    static_assert(std::ranges::forward_range<GridPositions>);

    // Zero columns leave nothing to visit even though there are 5 rows, and asking for a single
    // row is no exception.
    const GridDescription empty{{0, 5}, {1, 1}};
    EXPECT_TRUE(Collect(empty.IterateBottomLeftToTopRight()).empty());
    EXPECT_TRUE(Collect(empty.IterateRow(0)).empty());
}

TEST(GridDescription, NeighboursIncludeOffBoardPositions) {
    const GridDescription d{{3, 3}, {1, 1}};
    // The order is left, up, right, down, and nothing is filtered at the border, so a caller must
    // test each position before indexing with it.
    EXPECT_EQ(Collect(d.IterateNeighborPositions({0, 0})),
              (std::vector<Vector2Int>{{-1, 0}, {0, 1}, {1, 0}, {0, -1}}));
    EXPECT_EQ(
        Collect(d.IterateNeighborPositionsAll({2, 2})),
        (std::vector<Vector2Int>{{1, 2}, {1, 3}, {2, 3}, {3, 3}, {3, 2}, {3, 1}, {2, 1}, {1, 1}}));

    EXPECT_TRUE(d.IsNeighbor({1, 1}, {1, 2}));
    EXPECT_FALSE(d.IsNeighbor({1, 1}, {2, 2}));
    EXPECT_FALSE(d.IsNeighbor({1, 1}, {1, 1}));
    // Adjacency looks at the distance alone, not at whether either cell is on the board.
    EXPECT_TRUE(d.IsNeighbor({0, 0}, {-1, 0}));
    EXPECT_TRUE(d.IsNeighborAll({1, 1}, {2, 2}));
    EXPECT_FALSE(d.IsNeighborAll({1, 1}, {1, 1}));
    EXPECT_FALSE(d.IsNeighborAll({1, 1}, {3, 1}));
}

TEST(GridDescription, CornersBoundsAndClamping) {
    const GridDescription d{{3, 4}, {1, 1}};
    // Each axis is clamped on its own to 0..size - 1: -5 becomes 0, and 9 becomes 4 - 1 = 3.
    EXPECT_EQ(d.ClampGridPos({-5, 9}), Vector2Int(0, 3));
    EXPECT_EQ(d.ClampGridPos({1, 2}), Vector2Int(1, 2));
    EXPECT_EQ(d.TopRightGridPos(), Vector2Int(2, 3));
    EXPECT_TRUE(d.IsBottomRightCorner({2, 0}));
    EXPECT_TRUE(d.IsTopLeftCorner({0, 3}));
    EXPECT_FALSE(d.IsCorner({1, 0}));
    EXPECT_TRUE(d.IsOutOfBounds(3, 0));
    EXPECT_TRUE(d.IsOutOfBounds(0, -1));
    EXPECT_FALSE(d.IsOutOfBounds(2, 3));

    const GridDescription single{{1, 1}, {1, 1}};
    // The corner tests do not exclude one another, so code that branches on them must expect
    // several to hold at once.
    EXPECT_TRUE(single.IsBottomLeftCorner({0, 0}) && single.IsBottomRightCorner({0, 0}) &&
                single.IsTopLeftCorner({0, 0}) && single.IsTopRightCorner({0, 0}));
}

TEST(Vector2IntExtensions, QuarterTurns) {
    using Korvan::Grid::KorRotateClockwise90;
    using Korvan::Grid::KorRotateCounterClockwise90;
    // Clockwise takes (x, y) to (y, -x), so (1, 0) becomes (0, -1). With y pointing up that is a
    // turn to the right.
    EXPECT_EQ(KorRotateClockwise90(Vector2Int::right()), Vector2Int::down());
    EXPECT_EQ(KorRotateCounterClockwise90(Vector2Int::right()), Vector2Int::up());
    EXPECT_EQ(KorRotateClockwise90(Vector2Int::up()), Vector2Int::right());
    EXPECT_EQ(KorRotateCounterClockwise90(KorRotateClockwise90(Vector2Int(3, -7))),
              Vector2Int(3, -7));
}
