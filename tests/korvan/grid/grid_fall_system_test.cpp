// Grid fall on a real bound board, one column of cells 2 long standing in the world XY plane (as
// in the demonstration, so positions along it are exact): one frame of travel for the cases
// that decide where an item ends, parking through the game's rules, the traversal orders and
// the axis test.
#include "korvan/grid/grid_fall_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid_test_support.h"
#include "korvan/bridge/game_object_entity_creation.h"
#include "korvan/bridge/transform_comp.h"
#include "korvan/grid/grid_fall_comp.h"
#include "korvan/grid/grid_fall_serialized.h"

namespace Korvan::Grid::Testing {
namespace {

using Bridge::GameObjectEntityCreation;
using Ecs::Entity;
using Platform::Vector2Int;
using Platform::Vector3;

constexpr Vector2Int kUp{0, 1};
// Row r has its centre 2 * r along the column, so the way from one row to the next is half done at
// odd distances.
constexpr float kCell = 2;
constexpr int kRows = 6;

// An item of the column, placed by its distance along the road from row 0's centre.
struct Item {
    // World units, set independently of the row, so a case can start an item between two centres.
    float along;
    int row;  // where it is registered
    float speed;
    // When false the item gets no fall component; it still fills its cell and blocks those behind
    // it.
    bool falls = true;
};

// Where an item ends one frame of 0.1 s later.
struct Outcome {
    float along;
    int row;
};

// Outcomes are matched to items by position in the list, so both lists must have the same length.
struct FallCase {
    std::string name;
    std::vector<Item> items;
    std::vector<Outcome> outcomes;
};

class GridFallTest : public GridEcsTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.Boot([] {}));
        // Without a rotation local y is world y, which keeps the half-way cases free of rounding
        // noise that would tip them to either row.
        MakeGridObject({{1, kRows}, {kCell, kCell}}, {}, Platform::Quaternion::identity());
        gridEntity = GameObjectEntityCreation::BindNewGameObjectsToEntities(*world, 0, true);
        systems = std::make_unique<Ecs::SystemManager>(*world);
        // The frame time Fall reads.
        game.Step(1, 0.1f);
    }

    // Looked up on each call, so no reference to the component is held across the bindings that
    // Place makes.
    GridComp& grid() { return gridEntity.GetComponent<GridComp>(); }
    GridFallSystem& fall() { return systems->Get<GridFallSystem>(); }
    Vector3 Along(float along) { return grid().GridPosToWorldPos({0, 0}) + Vector3{0, along, 0}; }
    // The inverse of Along: the offset from row 0's centre projected on world up. A sideways shift
    // would not show here.
    float AlongOf(Entity e) {
        return Platform::Vector3::Dot(Position(e) - grid().GridPosToWorldPos({0, 0}),
                                      Vector3::up());
    }
    Vector3 Position(Entity e) {
        return e.GetComponent<Bridge::TransformComp>().transform->position();
    }

    // The position and scripts are set before binding, which turns the object into an entity, and
    // only then is there a handle to register in the cell. The cell comes from the row alone, not
    // from the position.
    Entity Place(const Item& item) {
        Platform::GameObject* go = Platform::GameObject::Create("Item");
        go->transform()->SetPosition(Along(item.along));
        go->AddScript<Bridge::GameObjectEntity>();
        if (item.falls) go->AddScript<GridFallSerialized>()->component.speed = item.speed;
        // The object just created is the last in the list, so binding starts there and leaves the
        // earlier ones alone.
        const int first = static_cast<int>(Bridge::GameObjectEntity::spawnedEntities.size()) - 1;
        const Entity e =
            GameObjectEntityCreation::BindNewGameObjectsToEntities(*world, first, true);
        grid().SetCell(e, {0, item.row});
        return e;
    }
    // Returns -1 when the entity is in no cell, which a lost item would show up as. The scan runs
    // from the bottom, so the lowest row wins.
    int RowOf(Entity e) {
        for (Vector2Int pos : grid().description().IterateBottomLeftToTopRight())
            if (grid().GetCell(pos) == e) return pos.y;
        return -1;
    }

    Entity gridEntity = Entity::Null;
    // Declared after the base's world, so it is destroyed before the world it refers to.
    std::unique_ptr<Ecs::SystemManager> systems;
};

TEST_F(GridFallTest, OneFrameOfTravel) {
    // Speed 10 for 0.1 s is one unit: half a cell.
    const std::vector<FallCase> cases = {
        {"half a cell on; at exactly half-way row 0 keeps it (halves go to the even row)",
         {{0, 0, 10}},
         {{1, 0}}},
        {"half a cell on; at exactly half-way row 2 takes it over", {{2, 1, 10}}, {{3, 2}}},
        {"the rest of the way onto the next centre hands the cell over", {{1, 0, 10}}, {{2, 1}}},
        {"a moving item 3 units ahead: at most 1 unit on, to the one-cell gap",
         {{5, 2, 0}, {2, 1, 20}},
         {{5, 2}, {3, 1}}},
        {"1.5 units behind a falling item: back to the 2-unit gap at three times its speed",
         {{4, 2, 0}, {2.5f, 1, 10}},
         {{4, 2}, {2, 1}}},
        {"at speed 0 it neither advances nor backs off",
         {{4, 2, 0}, {2.5f, 1, 0}},
         {{4, 2}, {2.5f, 1}}},
        {"a blocking item ahead: onto the own centre whatever the speed",
         {{4, 2, 0, false}, {1.5f, 1, 1}},
         {{4, 2}, {2, 1}}},
        {"the last row: toward its centre by the frame's movement, no further",
         {{9.5f, 5, 1}},
         {{9.6f, 5}}},
        {"the last row, on the centre: it stays", {{10, 5, 10}}, {{10, 5}}},
    };
    // The clock is not stepped between cases, so each one sees the same 0.1 s. In the gap case
    // speed 20 would allow 2 units, but the neighbour 3 units ahead leaves 3 - 2 = 1. Backing off
    // could cover 3 * 10 * 0.1 = 3 units, yet it ends after 0.5, once the gap is 2 again.
    for (const FallCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from newly initialised cells, because the items of the previous one
        // are destroyed below without being taken out of theirs.
        grid().InitializeCells();
        std::vector<Entity> placed;
        for (const Item& item : c.items) placed.push_back(Place(item));
        fall().Fall(grid(), kUp);
        for (std::size_t i = 0; i < placed.size(); ++i) {
            // Position and registration are checked separately: an item can move without changing
            // its row, as the first case does.
            EXPECT_NEAR(AlongOf(placed[i]), c.outcomes[i].along, 1e-4f) << "item " << i;
            EXPECT_EQ(RowOf(placed[i]), c.outcomes[i].row) << "item " << i;
        }
        for (Entity e : placed) e.Destroy();
    }
}

TEST_F(GridFallTest, AParkingItemStopsForGoodOnItsRow) {
    // Static, so that the callback can count without capturing anything. It is set back to zero
    // below because a static keeps its value when the test is repeated in one process.
    static int parked = 0;
    parked = 0;
    // The first rule says which rows park an item, the second is called for an item parked there.
    fall().parking = {[](Entity, int row) { return row == 2; }, [](Entity) { ++parked; }};
    const Entity item = Place({2, 1, 10});

    fall().Fall(grid(), kUp);  // reaches row 2 at the half-way point
    EXPECT_EQ(RowOf(item), 2);
    // Parking is decided from the row an item holds when Fall begins with it, so the call that
    // brings it onto row 2 does not park it yet.
    EXPECT_EQ(parked, 0);
    fall().Fall(grid(), kUp);
    // Short of the centre it stops where it stands.
    EXPECT_NEAR(AlongOf(item), 3, 1e-4f);
    EXPECT_EQ(item.GetComponent<GridFallComp>().speed, 0);
    EXPECT_EQ(parked, 1);
    fall().Fall(grid(), kUp);
    // The callback runs on every Fall while the item stays parked, not just once, so a rule that
    // must act a single time has to remember that itself.
    EXPECT_EQ(parked, 2);
    EXPECT_EQ(RowOf(item), 2);
}

TEST_F(GridFallTest, AnUnsupportedDirectionIsAnError) {
    const Entity item = Place({0, 0, 10});
    // The result is true here as well, so it does not tell a caller about the bad direction; the
    // log does. The item keeps its row.
    EXPECT_TRUE(fall().Fall(grid(), {1, 1}));
    EXPECT_TRUE(game.log().Contains(Platform::LogLevel::Error, "Invalid direction"));
    EXPECT_EQ(RowOf(item), 0);
}

// An item has to move before the one behind it, so that the follower measures its gap to where the
// leader now is and finds a cell the leader has left. Travel up therefore starts at the top row,
// travel left at the left column, and so on. The board is not square, so swapped axes would show.
TEST(GridFallOrder, EachWayOfTravelVisitsTheFrontMostCellsFirst) {
    const GridDescription board{{2, 3}, {1, 1}};
    auto list = [](const CellOrder& order) {
        std::vector<Vector2Int> cells(order.begin(), order.end());
        return cells;
    };
    using V = std::vector<Vector2Int>;
    EXPECT_EQ(list(GridFallSystem::IterateTopLeftToBottomRight(board)),
              (V{{0, 2}, {1, 2}, {0, 1}, {1, 1}, {0, 0}, {1, 0}}));
    EXPECT_EQ(list(GridFallSystem::IterateLeftBottomToTopRight(board)),
              (V{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}}));
    EXPECT_EQ(list(GridFallSystem::IterateRightTopToBottomLeft(board)),
              (V{{1, 2}, {1, 1}, {1, 0}, {0, 2}, {0, 1}, {0, 0}}));
    EXPECT_EQ(list(GridFallSystem::IterateBottomLeftToTopRight(board)),
              (V{{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}}));
}

TEST(GridFallOrder, PassingTheCentreIsMeasuredOnTheAxisNamedLikeTheDirection) {
    struct Row {
        Vector2Int direction;
        // Points from the item to its cell's centre, so once the item is past the centre it points
        // against the direction of travel.
        Vector3 centreMinusItem;
        bool passed;
    };
    // Going up, an offset of -0.5 in y means the item is half a unit beyond its centre. The offset
    // of -5 in z is ignored, and -1e-7 is too small to count as passed.
    const std::vector<Row> rows = {
        {{0, 1}, {0, -0.5f, 0}, true}, {{0, 1}, {0, 0.5f, 0}, false},
        {{0, 1}, {0, 0, -5}, false},   {{0, 1}, {0, -1e-7f, 0}, false},
        {{0, -1}, {0, 0.5f, 0}, true}, {{1, 0}, {-0.5f, 0, 0}, true},
        {{-1, 0}, {0.5f, 0, 0}, true}, {{-1, 0}, {-0.5f, 0, 0}, false},
    };
    for (const Row& r : rows)
        EXPECT_EQ(GridFallSystem::FindIfFalls(r.direction, r.centreMinusItem), r.passed)
            << r.direction.x << "," << r.direction.y << " / " << r.centreMinusItem.x << ","
            << r.centreMinusItem.y << "," << r.centreMinusItem.z;
}

}  // namespace
}  // namespace Korvan::Grid::Testing
