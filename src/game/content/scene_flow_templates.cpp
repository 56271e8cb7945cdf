// Recipes of the scene manager with its level list, the loading screen and the preload scene.
#include "game/content/scene_flow_templates.h"

#include <fmt/format.h>

#include <filesystem>

#include "game/content/level_scene.h"
#include "game/scenes/custom_scene_manager.h"
#include "game/scenes/loading_ui_mono.h"
#include "game/scenes/preload_mono.h"
#include "game/ui/ui_building.h"
#include "game/ui/upright_layout.h"
#include "korvan/scenemanager/scene_list.h"
#include "platform/app/startup_hooks.h"
#include "platform/io/asset_path.h"
#include "platform/object/game_object.h"
#include "platform/resources/resources.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Game {
namespace {

using Platform::GameObject;
using Platform::Vector2;

// Above every other screen: nothing of the scene behind shows through or takes a tap.
constexpr int kLoadingSortingOrder = 1000;
const Platform::Color kBackdrop{0.09f, 0.10f, 0.13f, 1};
const Platform::Color kTrack{0.22f, 0.24f, 0.29f, 1};
const Platform::Color kFill{0.98f, 0.76f, 0.18f, 1};
const Platform::Color kRoad{0.17f, 0.18f, 0.22f, 1};
const Platform::Color kDash{0.85f, 0.86f, 0.88f, 0.5f};
const Platform::Color kTagline{0.78f, 0.82f, 0.9f, 1};
const Platform::Color kRedPaint{0.85f, 0.2f, 0.18f, 1};
const Platform::Color kBluePaint{0.3f, 0.45f, 0.7f, 1};
const Platform::Color kRoof{0.13f, 0.15f, 0.19f, 1};

// Stretched over the whole parent rectangle, less `inset` on each side.
void Stretch(GameObject* go, Vector2 inset = {}) {
    Platform::RectTransform* rect = go->rectTransform();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetOffsetMin(inset);
    rect->SetOffsetMax(-inset);
}

Platform::Image* AddImage(GameObject* go, Platform::Color color, const char* sprite) {
    auto* image = go->AddScript<Platform::Image>();
    image->color = color;
    image->sprite = sprite;
    return image;
}

}  // namespace

std::string LevelFileOfScene(int sceneNo) {
    // The game opens on the guided level.
    if (sceneNo == 1) return "assets/levels/tutorial_01.json";
    return fmt::format("assets/levels/level_{:02}.json", sceneNo);
}

int SceneOfLevelFile(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path wanted = fs::weakly_canonical(Platform::AssetPath::Resolve(path), ec);
    for (int n = 1; n <= kLevelSceneCount; ++n) {
        const fs::path listed =
            fs::weakly_canonical(Platform::AssetPath::Resolve(LevelFileOfScene(n)), ec);
        if (!ec && listed == wanted) return n;
    }
    return 0;
}

const Platform::Template& CustomSceneManagerTemplate() {
    static const Platform::Template tpl(kCustomSceneManagerResource, [] {
        GameObject* root = GameObject::Create(kCustomSceneManagerResource);
        auto* manager = root->AddScript<CustomSceneManager>();
        GameObject* list = GameObject::Create("SceneList", root->transform());
        list->AddScript<Korvan::SceneManager::SceneList>();
        for (int n = 1; n <= kLevelSceneCount; ++n) {
            GameObject* child =
                GameObject::Create(fmt::format("Level {:02}", n), list->transform());
            child->AddScript<Korvan::SceneManager::SceneNode>()->sceneRef.scenePath =
                LevelScenePath(LevelFileOfScene(n));
        }
        manager->sceneList = list;
        return root;
    });
    return tpl;
}

namespace {

// The loading screen: the game's name over a stretch of road, and the bar below.
GameObject* BuildLoadingScreen(const char* name) {
    GameObject* root = UIBuilding::ScreenCanvas(name, kLoadingSortingOrder);
    auto* screen = root->AddScript<LoadingUIMono>();

    GameObject* backdrop = GameObject::CreateUI("Backdrop", root->transform());
    Stretch(backdrop);
    AddImage(backdrop, kBackdrop, "");

    // A road running up the screen behind the title: asphalt and the dashes between two lanes.
    // Held sideways, the road keeps its upright width and still runs the screen's height, and the
    // cars and the title keep their shapes.
    GameObject* road = UIBuilding::Stretched("Road", root->transform(), {0.38f, 0}, {0.62f, 1});
    UprightLayout::Keep(road, {0.5f, 0.5f})->uprightHeight = false;
    AddImage(road, kRoad, "")->raycastTarget = false;
    for (int dash = 0; dash < 8; ++dash) {
        const float y = 0.03f + dash * 0.125f;
        AddImage(UIBuilding::Stretched("Dash", road->transform(), {0.47f, y}, {0.53f, y + 0.06f}),
                 kDash, "")
            ->raycastTarget = false;
    }
    // A car in each lane, as the game draws them from above: paint, and the dark roof.
    // Held sideways, the car above the title is held by its lower end, so it grows away from it.
    const auto car = [&](const char* name, float x, float y, float pinY, Platform::Color paint) {
        GameObject* body =
            UIBuilding::Stretched(name, road->transform(), {x, y}, {x + 0.3f, y + 0.07f});
        UprightLayout::Keep(body, {0.5f, pinY});
        AddImage(body, paint, "rounded")->raycastTarget = false;
        AddImage(UIBuilding::Stretched("Roof", body->transform(), {0.12f, 0.15f}, {0.88f, 0.62f}),
                 kRoof, "rounded")
            ->raycastTarget = false;
    };
    car("RedCar", 0.6f, 0.3f, 0.5f, kRedPaint);
    car("BlueCar", 0.1f, 0.82f, 0, kBluePaint);
    GameObject* plate =
        UIBuilding::Stretched("TitlePlate", root->transform(), {0.08f, 0.55f}, {0.92f, 0.72f});
    UprightLayout::Keep(plate, {0.5f, 0.5f})->fitHeight = 0.3f;
    AddImage(plate, kBackdrop, "rounded")->raycastTarget = false;
    UIBuilding::Label(
        UIBuilding::Stretched("Title", plate->transform(), {0, 0.3f}, {1, 1})->transform(),
        kGameTitle, 170.0f)
        ->color = kFill;
    UIBuilding::Label(
        UIBuilding::Stretched("Tagline", plate->transform(), {0, 0}, {1, 0.32f})->transform(),
        "Swipe the cars, clear the road", 48.0f)
        ->color = kTagline;

    // The track along the lower part of the screen, the bar filling it from the left.
    GameObject* track = GameObject::CreateUI("BarTrack", root->transform());
    Platform::RectTransform* rect = track->rectTransform();
    rect->SetAnchorMin({0.5f, 0.2f});
    rect->SetAnchorMax({0.5f, 0.2f});
    rect->SetSizeDelta({720, 36});
    AddImage(track, kTrack, "rounded")->raycastTarget = false;

    GameObject* fill = GameObject::CreateUI("Bar", track->transform());
    Stretch(fill, {4, 4});
    Platform::Image* bar = AddImage(fill, kFill, "rounded");
    bar->raycastTarget = false;
    bar->type = Platform::Image::Type::Filled;
    bar->fillMethod = Platform::Image::FillMethod::Horizontal;
    bar->SetFillAmount(0);
    screen->bar = bar;
    return root;
}

}  // namespace

const Platform::Template& LoadingUITemplate() {
    static const Platform::Template tpl(kLoadingUIResource,
                                        [] { return BuildLoadingScreen(kLoadingUIResource); });
    return tpl;
}

void BuildPreloadScene() {
    GameObject::Create("Preload")->AddScript<PreloadMono>();
    // The launch's first frame already shows the loading screen: no empty colour before it.
    BuildLoadingScreen(kSplashScreen);
}

void RegisterSceneFlowContent() {
    Platform::Resources::Register(CustomSceneManagerTemplate());
    Platform::Resources::Register(LoadingUITemplate());
    Platform::SceneManager::RegisterScene(kPreloadScene,
                                          [](const std::string&) { BuildPreloadScene(); });
    Platform::StartupHooks::BeforeFirstSceneLoad(0,
                                                 [] { CustomSceneManager::SetCurrentLevelNo(0); });
}

}  // namespace Game
