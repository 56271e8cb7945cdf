// Car recipes. A car faces world +z (up the road); its labels float above the roof, tilted
// toward a camera behind and above the road.
#include "game/content/car_templates.h"

#include "game/cars/car_serialized.h"
#include "korvan/bridge/game_object_entity.h"
#include "korvan/grid/grid_fall_serialized.h"
#include "platform/math/color.h"
#include "platform/math/quaternion.h"
#include "platform/object/game_object.h"
#include "platform/ui/text_label_3d.h"

namespace Game {
namespace {

using Platform::Color;
using Platform::GameObject;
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

GameObject* AddLight(GameObject* car, const char* name, Vector3 localPosition) {
    GameObject* go = GameObject::Create(name, car->transform());
    go->transform()->SetLocalPosition(localPosition);
    go->SetActive(false);
    return go;
}

GameObject* BuildCar(const char* name, bool moving) {
    GameObject* car = GameObject::Create(name);
    car->AddScript<Korvan::Bridge::GameObjectEntity>();

    GameObject* body = GameObject::Create("Body", car->transform());
    body->transform()->SetLocalScale({1.4f, 0.8f, 1.8f});

    CarComp& comp = car->AddScript<CarSerialized>()->component;
    comp.movingCar = moving;
    comp.speed = moving ? 10.0f : 0.0f;
    comp.text =
        AddLabel(car, "SpeedText", {0, 1.2f, 0}, moving ? Color::white() : Color::yellow(), 0.8f);
    if (moving)
        comp.topSpeedText = AddLabel(car, "TopSpeedText", {0, 1.2f, -0.7f}, Color::grey(), 0.4f);
    comp.headlight = AddLight(car, "Headlight", {0, 0.4f, 0.9f});
    comp.backlight = AddLight(car, "Backlight", {0, 0.4f, -0.9f});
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
