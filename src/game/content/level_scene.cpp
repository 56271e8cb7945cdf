// The level scene builder and its registration.
#include "game/content/level_scene.h"

#include <memory>

#include "game/cars/car_serialized.h"
#include "game/content/board_camera.h"
#include "game/content/car_templates.h"
#include "game/content/end_screens.h"
#include "game/content/finish_line.h"
#include "game/content/hit_effect.h"
#include "game/content/hud_templates.h"
#include "game/content/road_pieces.h"
#include "game/content/scene_flow_templates.h"
#include "game/content/tutorial_overlay.h"
#include "game/level/constant_tables.h"
#include "game/level/level_controller.h"
#include "game/level/level_files.h"
#include "game/level/level_settings_mono.h"
#include "game/level/prefab_references.h"
#include "game/scenes/custom_scene_manager.h"
#include "korvan/bridge/game_object_entity.h"
#include "korvan/bridge/tag_serialized.h"
#include "korvan/grid/grid_serialized.h"
#include "platform/camera/camera.h"
#include "platform/graphics/light.h"
#include "platform/graphics/render_settings.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/resources/instantiate.h"
#include "platform/resources/resources.h"
#include "platform/scene/scene_manager.h"

namespace Game {
namespace {

using Platform::GameObject;
using Platform::Quaternion;
using Platform::Vector3;

// Lies the board's local XY plane on the ground: local x stays world x, local y becomes world +z.
const Quaternion kGridRotation = Quaternion::Euler(90, 0, 0);

void BuildLight() {
    // What the camera sees around the road is grass.
    Platform::RenderSettings::SetBackgroundColor({0.35f, 0.58f, 0.27f});
    GameObject* sun = GameObject::Create("Sun");
    // Same sun angles and grass colour as the icon scene; change both places together to keep the
    // two pictures alike.
    sun->transform()->SetRotation(Quaternion::Euler(50, -30, 0));
    sun->AddScript<Platform::Light>();
}

void BuildCamera(const Korvan::Grid::GridDescription& grid) {
    GameObject* go = GameObject::Create("Main Camera");
    go->SetTag(TagC::MainCamera);
    go->AddScript<Platform::Camera>();
    auto* fit = go->AddScript<BoardCamera>();
    fit->boardSize = grid.Size();
    fit->Fit();
}

GameObject* BuildGrid(const Korvan::Grid::GridDescription& description) {
    GameObject* go = GameObject::Create("Grid");
    // BuildCar converts cells through this transform, so the rotation must be set before any car
    // is placed.
    go->transform()->SetPositionAndRotation(Vector3::zero(), kGridRotation);
    go->AddScript<Korvan::Bridge::GameObjectEntity>();
    auto* grid = go->AddScript<Korvan::Grid::GridSerialized>();
    grid->component.gridContainer =
        std::make_shared<Korvan::Grid::GridContainer<Korvan::Ecs::Entity>>(description);
    grid->component.gridTransform = go->transform();
    return go;
}

// The registered template, or the recipe itself when nothing is registered under its name.
Platform::Template Loaded(const char* name, const Platform::Template& recipe) {
    // A template registered under the same name wins over the built-in recipe. The result is
    // returned by value, so the caller holds its own Template, not a pointer into the registry.
    const Platform::Template* found = Platform::Resources::Load(name);
    return found ? *found : recipe;
}

// Gathers the templates on one scene object. BuildCar picks from it and the LevelController is
// handed the same object, so it has to exist before either.
PrefabReferences* BuildPrefabReferences() {
    GameObject* go = GameObject::Create("PrefabReferences");
    auto* references = go->AddScript<PrefabReferences>();
    references->carPrefab = Loaded(kParkedCarTemplate, ParkedCarTemplate());
    references->movingCarPrefab = Loaded(kMovingCarTemplate, MovingCarTemplate());
    references->carHitParticle = Loaded(kHitEffectTemplate, HitEffectTemplate());
    references->levelComplete = Loaded(kLevelCompleteTemplate, LevelCompleteTemplate());
    references->levelFailed = Loaded(kLevelFailedTemplate, LevelFailedTemplate());
    return references;
}

void AddTag(GameObject* go, const std::string& tag) {
    // An untagged car or marker gets no tag script at all, rather than one with an empty name.
    if (tag.empty()) return;
    go->AddScript<Korvan::Bridge::TagSerialized>()->tagName = tag;
}

void BuildCar(const LevelCar& car, const PrefabReferences& references,
              const Korvan::Grid::GridDescription& description, Platform::Transform* grid) {
    const Platform::Vector2 local = description.GridPosToLocalPos(car.cell);
    // The cell becomes a point on the board's plane, and the grid's transform lays it on the
    // ground: local (1, -3) ends up at world (1, 0, -3).
    const Vector3 position = grid->TransformPoint({local.x, local.y, 0});
    const Platform::Template& tpl =
        car.movingCar ? references.movingCarPrefab : references.carPrefab;
    // The car is not placed under the tilted grid object; with no rotation of its own it stands
    // upright on the road.
    GameObject* go = Platform::Instantiate(tpl, position, Quaternion::identity());
    if (go == nullptr) return;
    if (auto* serialized = go->GetScript<CarSerialized>()) {
        // The level file's values replace those from the template, so they are written after the
        // instance exists.
        serialized->component.speed = car.speed;
        serialized->component.movingCar = car.movingCar;
    }
    AddTag(go, car.tag);
}

void BuildMarker(const LevelMarker& marker) {
    GameObject* go = GameObject::Create(marker.tag);
    // Markers carry a world position, unlike cars, which are authored by cell.
    go->transform()->SetPosition(marker.position);
    go->AddScript<Korvan::Bridge::GameObjectEntity>();
    AddTag(go, marker.tag);
}

}  // namespace

// The reverse of the prefix stripping in RegisterLevelScenes; both must use the same prefix.
std::string LevelScenePath(const std::string& levelFile) {
    return kLevelScenePrefix + levelFile;
}

void BuildLevelScene(const LevelFile& level) {
    BuildCamera(level.grid);
    BuildLight();
    GameObject* grid = BuildGrid(level.grid);
    BuildRoad(level.grid);
    BuildFinishLine(level.grid);

    PrefabReferences* references = BuildPrefabReferences();
    Platform::Instantiate(Loaded(kHudTemplate, HudTemplate()));
    if (level.levelSettings.tutorial)
        Platform::Instantiate(Loaded(kTutorialOverlayTemplate, TutorialOverlayTemplate()));
    GameObject::Create("LevelSettings")->AddScript<LevelSettingsMono>()->levelSettings =
        level.levelSettings;
    GameObject::Create("LevelController")->AddScript<LevelController>()->prefabReferences =
        references;

    for (const LevelCar& car : level.cars)
        BuildCar(car, *references, level.grid, grid->transform());
    for (const LevelMarker& marker : level.markers) BuildMarker(marker);
}

void RegisterLevelScenes() {
    Platform::SceneManager::RegisterScenePrefix(kLevelScenePrefix, [](const std::string& path) {
        // Cuts off the prefix: "Levels/assets/levels/level_01.json" becomes
        // "assets/levels/level_01.json".
        const std::string file = path.substr(std::string(kLevelScenePrefix).size());
        std::shared_ptr<const LevelFileResult> result = ReadLevelFile(file);
        // Checked before anything is built, so a refused file leaves no half-made level behind.
        if (!result->ok()) {
            Platform::Log::Error("{}", result->error);
            return;
        }
        // A level opened straight from its file, not through the scene flow, plays under its
        // number in the list, so the HUD and the end screen name it.
        if (CustomSceneManager::CurrentLevelNo() == 0)
            CustomSceneManager::SetCurrentLevelNo(SceneOfLevelFile(file));
        // The result is held until the build returns, which keeps the level it refers to alive.
        BuildLevelScene(*result->level);
    });
}

}  // namespace Game
