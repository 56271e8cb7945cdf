#include "korvan/grid/grid_container.h"

#include <gtest/gtest.h>

#include <vector>

using Korvan::Grid::GridContainer;
using Korvan::Grid::GridDescription;

TEST(GridContainer, StoresRowMajorFromTheBottomAndChecksOnlyInTryGet) {
    GridContainer<int> grid(GridDescription{{3, 2}, {1, 1}});
    ASSERT_EQ(grid.cells.size(), 6u);
    for (int v : grid.cells) EXPECT_EQ(v, 0);

    grid.SetCell({2, 1}, 7);
    grid.SetCell(0, 1, 5);
    EXPECT_EQ(grid.cells[5], 7);
    EXPECT_EQ(grid.cells[3], 5);
    EXPECT_EQ(grid.GetCell(2, 1), 7);

    int value = -1;
    EXPECT_TRUE(grid.TryGetCell({0, 1}, value));
    EXPECT_EQ(value, 5);
    // (-1, 1) has the flat index of (2, 0), but it is off the board.
    EXPECT_FALSE(grid.TryGetCell({-1, 1}, value));
    EXPECT_EQ(value, 0);
    value = -1;
    EXPECT_FALSE(grid.TryGetCell(3, 0, value));
    EXPECT_EQ(value, 0);
}

TEST(GridContainer, BoolCellsAndEmptyBoards) {
    GridContainer<bool> flags(GridDescription{{2, 2}, {1, 1}});
    flags.SetCell(1, 1, true);
    EXPECT_TRUE(flags.GetCell({1, 1}));
    EXPECT_FALSE(flags.GetCell({0, 1}));

    GridContainer<int> empty(GridDescription{{0, 4}, {1, 1}});
    EXPECT_TRUE(empty.cells.empty());
    int value = 3;
    EXPECT_FALSE(empty.TryGetCell(0, 0, value));
    EXPECT_EQ(value, 0);
}

// A board of entities knows its occupied cells: a walk over a wide board (rows across 64-bit
// words) finds exactly the cells holding an entity, in index order, as they are at each step.
TEST(GridContainer, EntityBoardsFindTheirOccupiedCells) {
    using Korvan::Ecs::Entity;
    GridContainer<Entity> grid(GridDescription{{70, 3}, {1, 1}});
    // Fresh cells hold the default handle, which is not the null entity.
    EXPECT_EQ(grid.NextFilled(0, grid.cells.size()), 0u);
    for (std::size_t i = 0; i < grid.cells.size(); ++i)
        grid.SetCell(static_cast<int>(i % 70), static_cast<int>(i / 70), Entity::Null);
    EXPECT_EQ(grid.NextFilled(0, grid.cells.size()), grid.cells.size());

    const std::vector<std::size_t> filled = {0, 63, 64, 69, 70, 133, 209};
    for (std::size_t i : filled)
        grid.SetCell(static_cast<int>(i % 70), static_cast<int>(i / 70),
                     Entity(nullptr, static_cast<int>(i), 1));
    std::vector<std::size_t> found;
    for (std::size_t i = grid.NextFilled(0, 210); i < 210; i = grid.NextFilled(i + 1, 210))
        found.push_back(i);
    EXPECT_EQ(found, filled);
    // Within one row only, and a cell emptied meanwhile is passed over.
    EXPECT_EQ(grid.NextFilled(70, 140), 70u);
    EXPECT_EQ(grid.NextFilled(71, 140), 133u);
    grid.SetCell(63, 1, Entity::Null);
    EXPECT_EQ(grid.NextFilled(71, 140), 140u);
}

TEST(GridContainerDeathTest, AccessOutsideTheStoreIsCaught) {
#ifdef NDEBUG
    GTEST_SKIP() << "assertions are compiled out (NDEBUG)";
#else
    GridContainer<int> grid(GridDescription{{2, 2}, {1, 1}});
    EXPECT_DEATH(grid.GetCell(0, 2), "cell index outside");
    EXPECT_DEATH(grid.SetCell({-1, 0}, 1), "cell index outside");
#endif
}
