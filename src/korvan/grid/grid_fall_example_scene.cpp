// The grid demonstration's templates and scene.
#include "korvan/grid/grid_fall_example_scene.h"

#include <memory>

#include "korvan/bridge/game_object_entity.h"
#include "korvan/grid/grid_fall_serialized.h"
#include "korvan/grid/grid_item_serialized.h"
#include "korvan/grid/grid_level_controller.h"
#include "korvan/grid/grid_prefab_references.h"
#include "korvan/grid/grid_serialized.h"
#include "platform/camera/camera.h"
#include "platform/object/game_object.h"
#include "platform/scene/scene_manager.h"

namespace Korvan::Grid {
namespace {

using Platform::GameObject;

// Far enough back for the whole board in view on a portrait screen.
constexpr float kCameraDistance = 24.0f;

// Both templates are built here and differ only in name and the stationary flag. The holding item
// needs a speed too: grid fall moves it back to its centre at that speed, and at 0 it would stay
// off centre.
GameObject* BuildItem(const char* name, bool stationary) {
    GameObject* go = GameObject::Create(name);
    go->AddScript<Bridge::GameObjectEntity>();
    GridFallComp& fall = go->AddScript<GridFallSerialized>()->component;
    fall.speed = kGridFallExampleItemSpeed;
    fall.isStationary = stationary;
    go->AddScript<GridItemSerialized>();
    return go;
}

}  // namespace

const Platform::Template& GridItemTemplate() {
    // Built on the first call and kept until the program ends, so every caller gets a reference to
    // the same template.
    static const Platform::Template tpl(kGridItemTemplate,
                                        [] { return BuildItem(kGridItemTemplate, false); });
    return tpl;
}

const Platform::Template& GridItemNotFallingTemplate() {
    static const Platform::Template tpl(
        kGridItemNotFallingTemplate, [] { return BuildItem(kGridItemNotFallingTemplate, true); });
    return tpl;
}

void BuildGridFallExampleScene() {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddScript<Platform::Camera>();
    // Only z is changed, which keeps the camera on the axis through the origin; the grid below is
    // given no position of its own.
    camera->transform()->SetPosition({0, 0, -kCameraDistance});

    GameObject* grid = GameObject::Create("Grid");
    grid->AddScript<Bridge::GameObjectEntity>();
    auto* serialized = grid->AddScript<GridSerialized>();
    // 6 x 10 cells of size 1 make 60 cells, spanning -3 to 3 and -5 to 5 around the grid's origin.
    // No item is placed here; GridFallExampleSystem::Awake fills the cells.
    serialized->component.gridContainer = std::make_shared<GridContainer<Ecs::Entity>>(
        GridDescription{{kGridFallExampleColumns, kGridFallExampleRows},
                        {kGridFallExampleCellSize, kGridFallExampleCellSize}});
    serialized->component.gridTransform = grid->transform();

    // Created before the controller, which is handed this pointer below.
    auto* references =
        GameObject::Create("GridPrefabReferences")->AddScript<GridPrefabReferences>();
    references->gridItemPrefab = GridItemTemplate();
    references->gridItemNotFallingPrefab = GridItemNotFallingTemplate();

    GameObject::Create("GridLevelController")->AddScript<GridLevelController>()->prefabReferences =
        references;
}

void RegisterGridFallExampleScene() {
    // Registering builds nothing yet; the objects are made when the builder runs. It ignores its
    // string argument because it serves this one scene.
    Platform::SceneManager::RegisterScene(kGridFallExampleScene,
                                          [](const std::string&) { BuildGridFallExampleScene(); });
}

}  // namespace Korvan::Grid
