// GridComp: its cells, the callbacks on them, the walk along a direction, and the conversions
// between the world, camera rays and cells through the grid object's transform.
#include "korvan/grid/grid_comp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "grid_test_support.h"
#include "korvan/bridge/game_object_entity_creation.h"
#include "korvan/grid/grid_node_comp.h"
#include "platform/camera/camera.h"
#include "platform/input/screen.h"
#include "platform/math/mathf.h"
#include "platform/object/game_object.h"

using Korvan::Bridge::GameObjectEntityCreation;
using Korvan::Ecs::Entity;
using Korvan::Grid::CellChangedEvent;
using Korvan::Grid::GridComp;
using Korvan::Grid::GridDescription;
using Korvan::Grid::GridSerialized;
using Korvan::Grid::Testing::MakeGridObject;
using Korvan::Grid::Testing::RoadRotation;
using Platform::Quaternion;
using Platform::Vector2;
using Platform::Vector2Int;
using Platform::Vector3;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class GridCompTest : public Korvan::Grid::Testing::GridEcsTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.Boot([] {}));
    }

    // Binds one grid object and returns its grid record, as it lives in the world.
    GridComp& BindGrid(GridDescription description, Vector3 position, Quaternion rotation) {
        gridObject = MakeGridObject(description, position, rotation)->gameObject();
        gridEntity = GameObjectEntityCreation::BindNewGameObjectsToEntities(*world, 0, true);
        return gridEntity.GetComponent<GridComp>();
    }

    Platform::GameObject* gridObject = nullptr;
    Entity gridEntity = Entity::Null;
};

TEST_F(GridCompTest, CellsFillAndEmptyAndCallbacksHearEveryStore) {
    GridComp& grid = BindGrid({{3, 4}, {2, 2}}, {}, RoadRotation());
    const Entity car = world->CreateEntity();
    const Entity truck = world->CreateEntity();

    std::vector<CellChangedEvent> heard;
    std::vector<bool> storedYet;
    auto token = grid.onCellChangedEvent.Subscribe([&](const CellChangedEvent& e) {
        heard.push_back(e);
        storedYet.push_back(gridEntity.GetComponent<GridComp>().GetCell(e.gridPos) == e.newEntity);
    });
    // The grid's entity changes archetype; its record is copied into the new row.
    gridEntity.AddComponent(Korvan::Grid::GridNodeComp{});
    GridComp& moved = gridEntity.GetComponent<GridComp>();
    ASSERT_EQ(moved.onCellChangedEvent.Count(), 1);

    moved.SetCell(car, {1, 2});
    moved.SetCell(truck, 1, 2);  // over the car: still reported as coming from nothing
    moved.SetEmpty({1, 2});      // not reported
    ASSERT_EQ(heard.size(), 2u);
    for (const CellChangedEvent& e : heard) {
        EXPECT_EQ(e.gridEntity, gridEntity);
        EXPECT_EQ(e.gridPos, Vector2Int(1, 2));
        EXPECT_TRUE(e.oldEntity.IsNull());
    }
    EXPECT_EQ(heard[0].newEntity, car);
    EXPECT_EQ(heard[1].newEntity, truck);
    EXPECT_EQ(storedYet, (std::vector<bool>{false, false}));  // heard before the store
    EXPECT_TRUE(moved.IsEmpty(1, 2));

    moved.SetCell(car, {0, 0});
    EXPECT_EQ(moved.GetCell(0, 0), car);
    EXPECT_FALSE(moved.IsEmpty({0, 0}));
    moved.onCellChangedEvent.Unsubscribe(token);
    moved.SetCell(truck, {2, 3});
    EXPECT_EQ(heard.size(), 3u);
    EXPECT_EQ(moved.GetCell({2, 3}), truck);
}

TEST_F(GridCompTest, CallbacksMayChangeTheListWhileTheyAreCalled) {
    GridComp& grid = BindGrid({{2, 2}, {1, 1}}, {}, RoadRotation());
    const Entity car = world->CreateEntity();
    int first = 0, late = 0;
    Korvan::Grid::CellChangedCallbacks::Token firstToken = 0;
    firstToken = grid.onCellChangedEvent.Subscribe([&](const CellChangedEvent&) {
        ++first;
        grid.onCellChangedEvent.Unsubscribe(firstToken);
        grid.onCellChangedEvent.Subscribe([&](const CellChangedEvent&) { ++late; });
    });
    grid.SetCell(car, {0, 0});
    EXPECT_EQ(first, 1);
    EXPECT_EQ(late, 0);  // joined during the call: heard from the next one
    grid.SetCell(car, {1, 0});
    EXPECT_EQ(first, 1);
    EXPECT_EQ(late, 1);

    // A copy of the record keeps its own list from the moment it was made.
    GridComp copy = grid;
    copy.onCellChangedEvent.Subscribe([&](const CellChangedEvent&) { late += 100; });
    grid.SetCell(car, {0, 1});
    EXPECT_EQ(late, 2);
}

TEST_F(GridCompTest, RayCastFindsTheFirstOccupiedCellAlongTheWay) {
    GridComp& grid = BindGrid({{3, 4}, {1, 1}}, {}, RoadRotation());
    const Entity parked = world->CreateEntity();
    const Entity moving = world->CreateEntity();
    grid.SetCell(parked, {1, 3});
    grid.SetCell(moving, {1, 0});

    struct Case {
        Vector2Int start, dir;
        bool ignoreStart;
        bool hit;
        Vector2Int at;
    };
    const Case cases[] = {
        {{1, 0}, {0, 1}, true, true, {1, 3}},     // past the start cell up the line
        {{1, 0}, {0, 1}, false, true, {1, 0}},    // the start cell itself
        {{1, 1}, {0, -1}, true, true, {1, 0}},    // down
        {{0, 0}, {1, 1}, false, false, {0, 0}},   // diagonal through empty cells
        {{0, 2}, {1, 1}, true, true, {1, 3}},     // diagonal hit
        {{2, 0}, {0, 1}, true, false, {0, 0}},    // an empty line
        {{1, -1}, {0, 1}, false, false, {0, 0}},  // starts off the board: no walk at all
        {{1, -1}, {0, 1}, true, true, {1, 0}},    // its first step lands on the board
        {{1, 0}, {0, 0}, false, true, {1, 0}},    // standing still on a car
        {{0, 1}, {0, 0}, false, false, {0, 0}},   // standing still on nothing: ends
    };
    for (const Case& c : cases) {
        GridComp::HitInfo hit{moving, {7, 7}};
        EXPECT_EQ(grid.RayCast(c.start, c.dir, hit, c.ignoreStart), c.hit)
            << "from " << c.start.x << "," << c.start.y << " by " << c.dir.x << "," << c.dir.y;
        EXPECT_EQ(hit.entityGridPos, c.at);
        EXPECT_EQ(hit.entity, c.hit ? grid.GetCell(c.at) : Entity::Null);
    }

    grid.SetEmpty({1, 3});
    GridComp::HitInfo hit;
    EXPECT_FALSE(grid.RayCast({1, 0}, {0, 1}, hit, true));
    EXPECT_TRUE(hit.entity.IsNull());
    EXPECT_EQ(hit.entityGridPos, Vector2Int(0, 0));
}

TEST_F(GridCompTest, WorldPositionsRoundToTheNearestCellHalvesToEven) {
    // Unturned, so the edges between cells are exact in single precision.
    GridComp& grid = BindGrid({{3, 1}, {2, 2}}, {10, 5, 0}, Quaternion::identity());
    struct Case {
        float worldX;
        int column;
    };
    const Case cases[] = {
        {8, 0},  {10, 1}, {12, 2},  // centres
        {9, 0},  {11, 2},           // shared edges go to the even column
        {7, 0},  {13, 2},           // half a cell outside the board still belongs to it
        {6, -1}, {14, 3},           // a whole cell outside: off the board
    };
    for (const Case& c : cases) {
        Vector2Int cell = grid.WorldPosToGridPos({c.worldX, 5, 3});
        EXPECT_EQ(cell, Vector2Int(c.column, 0)) << "world x " << c.worldX;
        EXPECT_EQ(grid.description().IsOutOfBounds(cell), c.column < 0 || c.column > 2);
    }
}

TEST_F(GridCompTest, ConversionsFollowTheGridObjectsPose) {
    // A road: rows run along world +z from (10, 0, 20); cells of 2 × 2.
    GridComp& grid = BindGrid({{3, 4}, {2, 2}}, {10, 0, 20}, RoadRotation());
    ExpectNear(grid.GridPosToWorldPos({0, 0}), {8, 0, 17});
    ExpectNear(grid.GridPosToWorldPos(2, 3), {12, 0, 23});
    ExpectNear(grid.LocalToWorld({-3, 4}), {7, 0, 24});
    for (Vector2Int cell : grid.description().IterateBottomLeftToTopRight()) {
        EXPECT_EQ(grid.WorldPosToGridPos(grid.GridPosToWorldPos(cell) + Vector3{0.9f, 3, -0.9f}),
                  cell);
    }
    ExpectNear(grid.SnapWorldPos({10.7f, 1.5f, 21.2f}), {10, 0, 21});
    EXPECT_EQ(grid.WorldPosToGridPos({6.5f, 0, 20}), Vector2Int(-1, 2));  // left of the road

    // Moving the object moves the board; the cells stay where they are on it.
    gridObject->transform()->SetPositionAndRotation({0, 0, 0}, Quaternion::Euler(90, 90, 0));
    ExpectNear(grid.GridPosToWorldPos({0, 0}), {-3, 0, 2});  // local x now along world -z
    EXPECT_EQ(grid.WorldPosToGridPos({3, 0, -2}), Vector2Int(2, 3));
    gridObject->transform()->SetLocalScale({2, 2, 2});
    ExpectNear(grid.GridPosToWorldPos({0, 0}), {-6, 0, 4});
}

TEST_F(GridCompTest, CameraRaysLandOnTheCellUnderThePoint) {
    GridComp& grid = BindGrid({{3, 4}, {2, 2}}, {10, 0, 20}, RoadRotation());
    Platform::GameObject* cameraObject = Platform::GameObject::Create("Main Camera");
    cameraObject->transform()->SetPositionAndRotation({10, 12, 14}, Quaternion::Euler(60, 0, 0));
    auto* camera = cameraObject->AddScript<Platform::Camera>();

    // The screen's centre looks along (0, -sin 60°, cos 60°): the ground at z = 14 + 12 / tan 60°.
    const Vector3 centre{Platform::Screen::width() / 2.0f, Platform::Screen::height() / 2.0f, 0};
    const Platform::Ray down = camera->ScreenPointToRay(centre);
    const float groundZ = 14 + 12 / std::tan(Platform::Mathf::Deg2Rad * 60);
    ExpectNear(grid.RaycastToWorldPos(down), {10, 0, groundZ}, 1e-3f);
    const Vector2 local = grid.RaycastToGridLocalPos(down);
    EXPECT_NEAR(local.x, 0, 1e-3f);
    EXPECT_NEAR(local.y, groundZ - 20, 1e-3f);
    EXPECT_EQ(grid.RaycastToGridPos(down), Vector2Int(1, 2));

    // Every cell centre, seen on the screen, is picked again from there.
    for (Vector2Int cell : grid.description().IterateBottomLeftToTopRight()) {
        Vector3 onScreen = camera->WorldToScreenPoint(grid.GridPosToWorldPos(cell));
        EXPECT_EQ(grid.RaycastToGridPos(camera->ScreenPointToRay(onScreen)), cell);
    }

    // Misses: the screen's left edge lands left of the road; with the camera lifted to look
    // over the horizon, the top edge's line meets the ground behind the camera.
    const Platform::Ray left = camera->ScreenPointToRay({0, centre.y, 0});
    EXPECT_LT(grid.RaycastToGridPos(left).x, 0);
    cameraObject->transform()->SetRotation(Quaternion::Euler(20, 0, 0));
    const Platform::Ray up =
        camera->ScreenPointToRay({centre.x, 1.0f * Platform::Screen::height(), 0});
    ASSERT_GT(up.direction.y, 0);
    const Vector3 behind = grid.RaycastToWorldPos(up);
    EXPECT_NEAR(behind.y, 0, 1e-3f);
    EXPECT_LT(behind.z, 14);
    EXPECT_TRUE(grid.description().IsOutOfBounds(grid.RaycastToGridPos(up)));

    // A ray along the board never meets it: its origin stands for the point.
    const Platform::Ray along({3, 1, 5}, {1, 0, 0});
    ExpectNear(grid.RaycastToWorldPos(along), {3, 1, 5});
}

}  // namespace
