// The grid's authoring scripts, bound as a level binds its scene or as a pooled template is.
#include <gtest/gtest.h>

#include "grid_test_support.h"
#include "korvan/bridge/entity_lookups.h"
#include "korvan/bridge/game_object_entity_creation.h"
#include "korvan/grid/grid_node_serialized.h"
#include "korvan/grid/grid_position_serialized.h"
#include "korvan/grid/grid_prefab_canvas_serialized.h"
#include "platform/object/game_object.h"
#include "platform/resources/template.h"

using Korvan::Bridge::GameObjectEntity;
using Korvan::Bridge::GameObjectEntityCreation;
using Korvan::Ecs::Entity;
using namespace Korvan::Grid;
using Korvan::Grid::Testing::MakeGridObject;
using Korvan::Grid::Testing::RoadRotation;
using Platform::GameObject;
using Platform::Template;
using Platform::Vector2Int;

namespace {

// Reads the handle stored on the object's GameObjectEntity script, so the object must carry that
// script, and the handle is of use only once binding has filled it in.
Entity EntityOf(const GameObject* go) {
    return go->GetScript<GameObjectEntity>()->entity;
}

// Adds the script that marks the object for binding, but creates no entity yet; that happens in
// the later BindNewGameObjectsToEntities call.
GameObject* MakeBound(const char* name) {
    GameObject* go = GameObject::Create(name);
    go->AddScript<GameObjectEntity>();
    return go;
}

class GridAuthoringTest : public Korvan::Grid::Testing::GridEcsTest {};

TEST_F(GridAuthoringTest, BindingGivesEmptyCellsAndLinksObjectsToTheirGrid) {
    struct Scene {
        GameObject* marker;
        GameObject* loose;
        GameObject* grid;
        GameObject* bare;
        GameObject* node;
        GameObject* canvas;
    } s{};
    // Used only as a value to put in a canvas cell. No cone is instantiated here, so it does not
    // add to the number of bound objects.
    const Template cone("Cone", [] { return GameObject::Create("Cone"); });
    ASSERT_TRUE(game.Boot([&] {
        // Bound ahead of its grid, in the same batch.
        s.marker = MakeBound("Marker");
        // The grid does not exist yet, so the link is set further down. Binding has to resolve it
        // even though the marker was created before the grid it points to.
        auto* position = s.marker->AddScript<GridPositionSerialized>();
        position->component.gridPos = {2, 5};
        s.loose = MakeBound("Loose");
        // This position is never given a grid, to show that binding accepts a missing link.
        s.loose->AddScript<GridPositionSerialized>()->component.gridPos = {1, 1};

        GridSerialized* grid = MakeGridObject({{4, 6}, {2, 2}}, {0, 0, 10}, RoadRotation());
        s.grid = grid->gameObject();
        position->gridSerialized = grid;
        // Nothing authored at all: the editor's defaults.
        s.bare = MakeBound("Bare");
        s.bare->AddScript<GridSerialized>();

        s.node = MakeBound("Node");
        s.node->AddScript<GridNodeSerialized>();
        s.canvas = MakeBound("Canvas");
        auto* canvas = s.canvas->AddScript<GridPrefabCanvasSerialized>();
        canvas->component.prefabGridsContainer =
            std::make_shared<GridContainer<Template>>(GridDescription{{2, 1}, {1, 1}});
        // Only one of the two cells is filled, so the checks at the end can tell a copied cell
        // from one left invalid.
        canvas->component.prefabGridsContainer->SetCell(1, 0, cone);
    }));
    // Marker, loose, grid, bare, node and canvas make six. The count is asserted because every
    // later lookup needs these entities.
    ASSERT_EQ(GameObjectEntityCreation::BindNewGameObjectsToEntities(*world), 6);

    const Entity gridEntity = EntityOf(s.grid);
    const GridComp& grid = gridEntity.GetComponent<GridComp>();
    // The record must point back at its own entity and transform, neither of which was authored;
    // binding fills them in.
    EXPECT_EQ(grid.gridEntity, gridEntity);
    EXPECT_EQ(grid.gridTransform.get(), s.grid->transform());
    EXPECT_EQ(grid.description(), (GridDescription{{4, 6}, {2, 2}}));
    int cells = 0;
    for (Vector2Int pos : grid.description().IterateBottomLeftToTopRight()) {
        EXPECT_TRUE(grid.IsEmpty(pos)) << pos.x << "," << pos.y;
        ++cells;
    }
    // 4 columns by 6 rows give 24. Without this count, an iteration that visited nothing would let
    // the emptiness checks pass unnoticed.
    EXPECT_EQ(cells, 24);

    const GridComp& bare = EntityOf(s.bare).GetComponent<GridComp>();
    EXPECT_EQ(bare.description(), (GridDescription{{3, 3}, {1, 1}}));
    EXPECT_EQ(bare.gridTransform.get(), s.bare->transform());
    EXPECT_EQ(bare.gridEntity, EntityOf(s.bare));
    // (2, 2) is the last cell of the default 3 by 3 board, so this also shows that the cells were
    // allocated at that size.
    EXPECT_TRUE(bare.IsEmpty(2, 2));

    const auto& marker = EntityOf(s.marker).GetComponent<GridPositionComp>();
    EXPECT_EQ(marker.gridEntity, gridEntity);
    EXPECT_EQ(marker.gridPos, Vector2Int(2, 5));
    const auto& loose = EntityOf(s.loose).GetComponent<GridPositionComp>();
    // With no grid linked, the entity is Null rather than an undefined handle, and the authored
    // position is still kept.
    EXPECT_TRUE(loose.gridEntity.IsNull());
    EXPECT_EQ(loose.gridPos, Vector2Int(1, 1));

    EXPECT_TRUE(EntityOf(s.node).HasComponent<GridNodeComp>());
    const auto& canvas = EntityOf(s.canvas).GetComponent<GridPrefabCanvasComp>();
    ASSERT_NE(canvas.prefabGridsContainer, nullptr);
    // Templates are compared by id, which shows that the cell refers to the same template and not
    // just to one with an equal name.
    EXPECT_EQ(canvas.prefabGridsContainer->GetCell(1, 0).id(), cone.id());
    EXPECT_FALSE(canvas.prefabGridsContainer->GetCell(0, 0).valid());
}

TEST_F(GridAuthoringTest, ResetTakesTheEditorsDefaults) {
    GridSerialized* grid = nullptr;
    GameObject* marker = nullptr;
    ASSERT_TRUE(game.Boot([&] {
        // Size, grid entity and subscriber list are all set away from the defaults first, so that
        // Reset has something visible to undo in each.
        grid = MakeGridObject({{5, 9}, {3, 3}}, {}, RoadRotation());
        // A made-up handle with no world behind it; it only has to differ from Null.
        grid->component.gridEntity = Entity{nullptr, 4, 1};
        marker = MakeBound("Marker");
    }));
    grid->component.onCellChangedEvent.Subscribe([](const CellChangedEvent&) {});
    grid->Reset();
    EXPECT_EQ(grid->component.gridContainer->description, (GridDescription{{3, 3}, {1, 1}}));
    EXPECT_EQ(grid->component.gridTransform.get(), grid->transform());
    EXPECT_TRUE(grid->component.gridEntity.IsNull());
    EXPECT_FALSE(grid->component.onCellChangedEvent.HasSubscribers());
    EXPECT_TRUE(grid->showGizmos);
    EXPECT_EQ(grid->gizmosColor, Platform::Color(0, 1, 0, 1));

    // Adding the script alone leaves the grid link unset. Reset then fills it by finding the grid
    // in the scene, since the marker object carries none itself.
    auto* position = marker->AddScript<GridPositionSerialized>();
    EXPECT_TRUE(position->snap);
    EXPECT_FALSE(position->gridSerialized);
    position->Reset();
    EXPECT_EQ(position->gridSerialized.get(), grid);
}

// The factory leaves the cells untouched, so an occupied cell seen after reuse can only be left
// over from the previous use.
const Template kPooledGrid("PooledGrid", [] {
    return MakeGridObject({{2, 3}, {1, 1}}, {}, RoadRotation())->gameObject();
});

TEST_F(GridAuthoringTest, APooledGridStartsEmptyOnEveryUse) {
    ASSERT_TRUE(game.Boot([] {}));
    const Entity first = GameObjectEntityCreation::InstantiatePooled(*world, kPooledGrid);
    GridComp& used = first.GetComponent<GridComp>();
    const Entity car = world->CreateEntity();
    // (1, 2) is the top right cell of the 2 by 3 board. The car is never destroyed, so the cell
    // cannot turn out empty merely because its occupant died.
    used.SetCell(car, {1, 2});
    // Looked up before the destroy, while the entity still leads to its object; the pointer is
    // kept to recognise the object later.
    GameObject* object = Korvan::Bridge::GetGameObject(first);
    first.Destroy();
    // One frame passes before the next use, and the object has to be back in the pool by then for
    // the assertion below to hold.
    game.Step();

    const Entity second = GameObjectEntityCreation::InstantiatePooled(*world, kPooledGrid);
    // An assertion that stops the test, because with a newly made object the empty cell would
    // prove nothing about reuse.
    ASSERT_EQ(Korvan::Bridge::GetGameObject(second), object);  // the same object, reused
    const GridComp& again = second.GetComponent<GridComp>();
    // The reused object's record must name the new entity; a value left from the first use would
    // be a dead handle.
    EXPECT_EQ(again.gridEntity, second);
    EXPECT_TRUE(again.IsEmpty(1, 2));
}

}  // namespace
