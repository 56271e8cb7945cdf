// GridDebug and the grid's development overlay: outlines and labels in the debug-line list.
#include "korvan/grid/grid_debug.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid_test_support.h"
#include "korvan/bridge/game_object_entity_creation.h"
#include "platform/app/application.h"
#include "platform/debug/debug_lines.h"
#include "platform/object/object.h"

using Korvan::Bridge::GameObjectEntityCreation;
using Korvan::Grid::GridComp;
using Korvan::Grid::GridDebug;
using Korvan::Grid::GridSerialized;
using Korvan::Grid::Testing::MakeGridObject;
using Korvan::Grid::Testing::RoadRotation;
using Platform::Color;
using Platform::DebugLines;
using Platform::Vector3;

namespace {

// Compares each component within 1e-4, because board positions pass through a 90 degree rotation
// and come back with small float errors. The checks are non-fatal, so one call reports every
// component that is off.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Keeps the order in which the labels were added, so comparing the result with a list also fixes
// the drawing order.
std::vector<std::string> Texts() {
    std::vector<std::string> out;
    for (const auto& t : DebugLines::texts()) out.push_back(t.text);
    return out;
}

// Binds one tilted 3 × 2 board per test and hands out its component.
class GridDebugTest : public Korvan::Grid::Testing::GridEcsTest {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs against an
        // engine that did not boot.
        ASSERT_TRUE(game.Boot([] {}));
        Platform::Application::SetDevelopment(true);
        // A road from (10, 0, 20): cells 2 wide across, 1 long along +z.
        script = MakeGridObject({{3, 2}, {2, 1}}, {10, 0, 20}, RoadRotation());
        // The member is a copy of the component, which outlives the grid object. The last test
        // relies on that when it draws after destroying the object.
        grid = GameObjectEntityCreation::BindNewGameObjectsToEntities(*world, 0, false)
                   .GetComponent<GridComp>();
        // Drops whatever booting and binding may have drawn, so the exact counts in the tests
        // start from zero.
        DebugLines::Clear();
    }

    GridSerialized* script = nullptr;
    GridComp grid;
};

TEST_F(GridDebugTest, CellOutlinesLieOnTheBoardAroundEachCell) {
    GridDebug::DrawCell(grid, {0, 0}, Color::red(), 2);
    auto lines = DebugLines::lines();
    ASSERT_EQ(lines.size(), 4u);
    // Cell (0, 0) spans x 7..9 and z 19..20 on the ground; the outline's corners are those.
    for (const auto& line : lines) {
        EXPECT_NEAR(line.start.y, 0, 1e-4f);
        // Each start may lie on either edge of an axis, so the test does not depend on which
        // corner the outline begins at or which way round it runs.
        EXPECT_TRUE(std::abs(line.start.x - 7) < 1e-4f || std::abs(line.start.x - 9) < 1e-4f);
        EXPECT_TRUE(std::abs(line.start.z - 19) < 1e-4f || std::abs(line.start.z - 20) < 1e-4f);
        EXPECT_EQ(line.color, Color::red());
    }

    DebugLines::Clear();
    GridDebug::DrawCellWithOffset(grid, {2, 1}, {1, 0.5f}, Color::blue(), 0);
    // The extremes start inverted, so the first line replaces them; with no lines drawn they would
    // stay at 1e9 and the checks below would fail.
    float minX = 1e9f, maxX = -1e9f, minZ = 1e9f, maxZ = -1e9f;
    for (const auto& line : DebugLines::lines()) {
        minX = std::min(minX, line.start.x);
        maxX = std::max(maxX, line.start.x);
        minZ = std::min(minZ, line.start.z);
        maxZ = std::max(maxZ, line.start.z);
    }
    // Cell (2, 1) is centred on (12, 0, 20.5); grown to 3 × 1.5.
    EXPECT_NEAR(minX, 10.5f, 1e-4f);
    EXPECT_NEAR(maxX, 13.5f, 1e-4f);
    EXPECT_NEAR(minZ, 19.75f, 1e-4f);
    EXPECT_NEAR(maxZ, 21.25f, 1e-4f);

    DebugLines::Clear();
    GridDebug::DrawCells(grid, Color::green(), 0);
    // Cells do not share edges: each of the 6 draws its own 4 lines, so an inner edge is drawn
    // twice.
    EXPECT_EQ(DebugLines::lines().size(), 6u * 4u);
}

TEST_F(GridDebugTest, IndicesSitAtTheTopLeftOfTheirCells) {
    GridDebug::DrawCellIndices(grid, Color::white());
    EXPECT_EQ(Texts(), (std::vector<std::string>{"0,0", "1,0", "2,0", "0,1", "1,1", "2,1"}));
    const auto& first = DebugLines::texts()[0];
    // Local y runs along world +z here, so the top of cell (0, 0) is its larger z, 20, and its
    // left is x = 7.
    ExpectNear(first.position, {7, 0, 20});
    EXPECT_EQ(first.fontSize, 14);

    DebugLines::Clear();
    GridDebug::DrawCornerIndicesOnGizmos(grid, Color::white());
    EXPECT_EQ(Texts(), (std::vector<std::string>{"0,0", "2,0", "0,1", "2,1"}));
    // Cell (2, 1) is centred on (12, 0, 20.5), so its top left is one unit left and half a unit
    // on, at (11, 0, 21).
    ExpectNear(DebugLines::texts()[3].position, {11, 0, 21});
}

TEST_F(GridDebugTest, TheOverlayFollowsItsSwitchAndAGoneTransformDrawsNothing) {
    script->OnDrawGizmos();
    // The overlay is the outlines of all 6 cells, 6 * 4 = 24 lines, plus labels on the 4 corner
    // cells only.
    EXPECT_EQ(DebugLines::lines().size(), 24u);
    EXPECT_EQ(DebugLines::texts().size(), 4u);
    EXPECT_EQ(DebugLines::lines()[0].color, Color(0, 1, 0, 1));

    DebugLines::Clear();
    script->showGizmos = false;
    script->OnDrawGizmos();
    EXPECT_TRUE(DebugLines::lines().empty());

    // Destruction takes effect at once, so the calls below already meet a board without a
    // transform. The script goes with its object and must not be used from here on.
    Platform::Object::DestroyImmediate(script->gameObject());
    GridDebug::DrawCells(grid, Color::red(), 0);
    GridDebug::DrawCell(grid, {0, 0}, Color::red(), 0);
    GridDebug::DrawCellIndices(grid, Color::red());
    GridDebug::DrawCornerIndices(grid, Color::red());
    EXPECT_TRUE(DebugLines::lines().empty());
    EXPECT_TRUE(DebugLines::texts().empty());
    // With its transform gone the board stays put at the world origin.
    ExpectNear(grid.GridPosToWorldPos({0, 0}), {-2, -0.5f, 0});
}

}  // namespace
