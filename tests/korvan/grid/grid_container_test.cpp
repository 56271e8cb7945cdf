#include "korvan/grid/grid_container.h"

#include <gtest/gtest.h>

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

TEST(GridContainerDeathTest, AccessOutsideTheStoreIsCaught) {
#ifdef NDEBUG
    GTEST_SKIP() << "assertions are compiled out (NDEBUG)";
#else
    GridContainer<int> grid(GridDescription{{2, 2}, {1, 1}});
    EXPECT_DEATH(grid.GetCell(0, 2), "cell index outside");
    EXPECT_DEATH(grid.SetCell({-1, 0}, 1), "cell index outside");
#endif
}
