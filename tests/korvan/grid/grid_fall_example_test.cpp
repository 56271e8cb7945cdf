// The grid demonstration scene as it runs: a full board, a Control-click taking out two items
// whose column closes up under grid fall, and clicks adding holding and travelling items.
#include "korvan/grid/grid_fall_example_scene.h"

#include <gtest/gtest.h>

#include "korvan/ecs/filter.h"
#include "korvan/grid/grid_comp.h"
#include "korvan/grid/grid_fall_comp.h"
#include "korvan/grid/grid_level_controller.h"
#include "korvan/korvan_setup.h"
#include "platform/camera/camera.h"
#include "platform/input/key_code.h"
#include "platform/scene/find_objects.h"
#include "support/headless_game.h"

namespace Korvan::Grid {
namespace {

using Platform::Vector2Int;

class GridFallExampleTest : public TestSupport::GameTest {
protected:
    void SetUp() override {
        InstallProgramStartHooks();
        RegisterGridFallExampleScene();
        ASSERT_TRUE(game.Boot(kGridFallExampleScene));
    }

    GridComp& grid() {
        GridComp* found = nullptr;
        Platform::FindObjectOfType<GridLevelController>()->world->Q().For<GridComp>(
            [&](GridComp& g) { found = &g; });
        return *found;
    }
    int Occupied(int column) {
        int n = 0;
        for (Vector2Int pos : grid().description().IterateColumn(column))
            n += grid().IsEmpty(pos) ? 0 : 1;
        return n;
    }
    void Click(Vector2Int cell) {
        const Platform::Vector3 p =
            Platform::Camera::main()->WorldToScreenPoint(grid().GridPosToWorldPos(cell));
        game.FingerDown({p.x, p.y});
        game.Step();
        game.FingerUp();
        game.Step();
    }
};

TEST_F(GridFallExampleTest, ClicksTakeOutAndAddItemsAndTheColumnClosesUp) {
    for (int x = 0; x < kGridFallExampleColumns; ++x) EXPECT_EQ(Occupied(x), kGridFallExampleRows);

    game.backend().HoldKey(Platform::KeyCode::LeftControl);
    Click({2, 5});
    game.backend().ReleaseKey(Platform::KeyCode::LeftControl);
    EXPECT_EQ(Occupied(2), kGridFallExampleRows - 2);
    EXPECT_TRUE(grid().IsEmpty({2, 5}));
    EXPECT_TRUE(grid().IsEmpty({2, 4}));

    // The items below travel up into the gap: the bottom two cells end empty.
    game.Step(120);
    EXPECT_TRUE(grid().IsEmpty({2, 0}));
    EXPECT_TRUE(grid().IsEmpty({2, 1}));
    EXPECT_FALSE(grid().IsEmpty({2, 5}));
    EXPECT_EQ(Occupied(2), kGridFallExampleRows - 2);

    // A plain click adds an item that holds its cell; a Shift-click one that travels.
    Click({2, 0});
    game.backend().HoldKey(Platform::KeyCode::LeftShift);
    Click({2, 1});
    game.backend().ReleaseKey(Platform::KeyCode::LeftShift);
    game.Step(60);
    ASSERT_FALSE(grid().IsEmpty({2, 0}));
    ASSERT_FALSE(grid().IsEmpty({2, 1}));
    EXPECT_TRUE(grid().GetCell(2, 0).GetComponent<GridFallComp>().isStationary);
    EXPECT_FALSE(grid().GetCell(2, 1).GetComponent<GridFallComp>().isStationary);
    EXPECT_EQ(Occupied(2), kGridFallExampleRows);
}

}  // namespace
}  // namespace Korvan::Grid
