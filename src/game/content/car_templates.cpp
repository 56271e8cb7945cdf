// Car recipes. A car faces world +z (up the road) and fits in a 2 x 2 cell; its labels float
// above the roof, tilted toward a camera behind and above the road.
#include "game/content/car_templates.h"

#include "game/cars/car_serialized.h"
#include "korvan/bridge/game_object_entity.h"
#include "korvan/grid/grid_fall_serialized.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/math/color.h"
#include "platform/math/quaternion.h"
#include "platform/object/game_object.h"
#include "platform/ui/text_label_3d.h"

namespace Game {
namespace {

using Platform::Color;
using Platform::GameObject;
using Platform::MeshRenderer;
using Platform::Primitive;
using Platform::Quaternion;
using Platform::Vector3;

Platform::TextLabel3D* AddLabel(GameObject* car, const char* name, Vector3 localPosition,
                                Color color, float size) {
    GameObject* go = GameObject::Create(name, car->transform());
    go->transform()->SetLocalPositionAndRotation(localPosition, Quaternion::Euler(60, 0, 0));
    auto* label = go->AddScript<Platform::TextLabel3D>();
    label->color = color;
    label->fontSize = size;
    return label;
}

// A pair of lamps, one at each front or rear corner; off until acceleration switches them.
GameObject* AddLights(GameObject* car, const char* name, float z, Color color) {
    GameObject* go = GameObject::Create(name, car->transform());
    go->transform()->SetLocalPosition({0, 0.45f, z});
    for (float x : {-0.45f, 0.45f}) {
        auto* lamp = go->AddScript<MeshRenderer>(Primitive::Box, color, Vector3{x, 0, 0},
                                                 Vector3{0.3f, 0.15f, 0.05f});
        lamp->emissive = true;
    }
    go->SetActive(false);
    return go;
}

void AddBody(GameObject* car, Color paint) {
    GameObject* body = GameObject::Create("Body", car->transform());
    body->AddScript<MeshRenderer>(Primitive::Box, paint, Vector3{0, 0.4f, 0},
                                  Vector3{1.3f, 0.5f, 1.8f});
    body->AddScript<MeshRenderer>(Primitive::Box, Color{0.15f, 0.18f, 0.22f},
                                  Vector3{0, 0.8f, -0.1f}, Vector3{1.1f, 0.35f, 1.0f});
    for (float x : {-0.62f, 0.62f})
        for (float z : {-0.6f, 0.6f})
            body->AddScript<MeshRenderer>(Primitive::Cylinder, Color::black(), Vector3{x, 0.2f, z},
                                          Vector3{0.4f, 0.16f, 0.4f}, Quaternion::Euler(0, 0, 90));
}

GameObject* BuildCar(const char* name, bool moving) {
    GameObject* car = GameObject::Create(name);
    car->AddScript<Korvan::Bridge::GameObjectEntity>();

    AddBody(car, moving ? Color{0.85f, 0.2f, 0.18f} : Color{0.3f, 0.45f, 0.7f});

    CarComp& comp = car->AddScript<CarSerialized>()->component;
    comp.movingCar = moving;
    comp.speed = moving ? 10.0f : 0.0f;
    comp.text =
        AddLabel(car, "SpeedText", {0, 1.2f, 0}, moving ? Color::white() : Color::yellow(), 0.8f);
    if (moving)
        comp.topSpeedText = AddLabel(car, "TopSpeedText", {0, 1.2f, -0.7f}, Color::grey(), 0.4f);
    comp.headlight = AddLights(car, "Headlight", 0.92f, Color{1, 0.95f, 0.7f});
    comp.backlight = AddLights(car, "Backlight", -0.92f, Color{1, 0.1f, 0.1f});
    // Its current speed; the level start and spawning set it from CarComp.speed.
    car->AddScript<Korvan::Grid::GridFallSerialized>();
    return car;
}

}  // namespace

const Platform::Template& ParkedCarTemplate() {
    static const Platform::Template tpl(kParkedCarTemplate,
                                        [] { return BuildCar(kParkedCarTemplate, false); });
    return tpl;
}

const Platform::Template& MovingCarTemplate() {
    static const Platform::Template tpl(kMovingCarTemplate,
                                        [] { return BuildCar(kMovingCarTemplate, true); });
    return tpl;
}

}  // namespace Game
