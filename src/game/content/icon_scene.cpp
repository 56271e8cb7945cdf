// The icon scene: the game's own road and cars, without labels, framed square. The picture
// fills the whole square (grass to the edges, the cars in the middle), so a phone may cut it
// to a circle or a rounded square without losing the cars.
#include "game/content/icon_scene.h"

#include "game/content/car_templates.h"
#include "game/content/road_pieces.h"
#include "game/level/constant_tables.h"
#include "korvan/grid/grid_description.h"
#include "platform/camera/camera.h"
#include "platform/graphics/light.h"
#include "platform/graphics/render_settings.h"
#include "platform/object/game_object.h"
#include "platform/resources/instantiate.h"
#include "platform/scene/scene_manager.h"

namespace Game {
namespace {

using Platform::GameObject;
using Platform::Quaternion;
using Platform::Vector3;

// A car without its speed labels: at icon size they would be noise.
void PlaceCar(const Platform::Template& tpl, Vector3 position, float yaw) {
    GameObject* car = Platform::Instantiate(tpl, position, Quaternion::Euler(0, yaw, 0));
    if (car == nullptr) return;
    for (const char* label : {"SpeedText", "TopSpeedText"})
        if (Platform::Transform* child = car->transform()->Find(label))
            child->gameObject()->SetActive(false);
}

}  // namespace

void RegisterIconScene() {
    Platform::SceneManager::RegisterScene(kIconScene, [](const std::string&) { BuildIconScene(); });
}

void BuildIconScene() {
    Platform::RenderSettings::SetBackgroundColor({0.35f, 0.58f, 0.27f});
    GameObject* sun = GameObject::Create("Sun");
    sun->transform()->SetRotation(Quaternion::Euler(50, -30, 0));
    sun->AddScript<Platform::Light>();

    // Two lines of road; the parked car ahead in the right one, the red car swerving left.
    const Korvan::Grid::GridDescription board{{2, 4}, {2, 2}};
    BuildRoad(board);
    PlaceCar(ParkedCarTemplate(), {1, 0, 1.9f}, 0);
    PlaceCar(MovingCarTemplate(), {-0.35f, 0, -1.1f}, -20);

    GameObject* go = GameObject::Create("Main Camera");
    go->SetTag(TagC::MainCamera);
    auto* camera = go->AddScript<Platform::Camera>();
    camera->SetFieldOfView(40);
    const Quaternion rotation = Quaternion::Euler(62, 0, 0);
    go->transform()->SetPositionAndRotation(
        Vector3{0.2f, 0.6f, 0.3f} - rotation * Vector3::forward() * 9.8f, rotation);
}

}  // namespace Game
