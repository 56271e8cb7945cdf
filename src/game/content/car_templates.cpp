// Car recipes. A car faces world +z (up the road) and fits in a 2 x 2 cell. Its speed number
// stands on the back of its roof like a sign, tilted toward the camera behind and above the
// road, and kept low and narrow enough to stay inside the car as drawn from any row of the road;
// a moving car's top speed is small, on its boot lid.
#include "game/content/car_templates.h"

#include <cmath>

#include "game/cars/car_serialized.h"
#include "game/cars/held_car.h"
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

// Labels lean back this far from upright, toward the camera's view down the road, so they read
// at a glance both near the camera and far up the road.
constexpr float kLabelTilt = 55.0f;
const float kLabelSlope = std::tan((90.0f - kLabelTilt) * 3.14159265f / 180.0f);

constexpr float kRoofTop = 0.97f;
constexpr float kRoofBack = -0.7f;
// The speed number's capitals, and the widest it is drawn (the roof's width).
constexpr float kSpeedSize = 0.6f;
constexpr float kSpeedWidth = 1.1f;
constexpr float kTopSpeedSize = 0.22f;

Platform::TextLabel3D* AddLabel(GameObject* car, const char* name, Vector3 localPosition,
                                Color color, float size, float maxWidth) {
    GameObject* go = GameObject::Create(name, car->transform());
    go->transform()->SetLocalPositionAndRotation(localPosition,
                                                 Quaternion::Euler(kLabelTilt, 0, 0));
    auto* label = go->AddScript<Platform::TextLabel3D>();
    label->color = color;
    label->fontSize = size;
    label->maxWidth = maxWidth;
    return label;
}

// The speed label's object stays over the car's middle (acceleration reads its position as the
// car's); the number itself is drawn lower down its tilted plane, standing on the roof's back.
Platform::TextLabel3D* AddSpeedLabel(GameObject* car, Color color) {
    // The label's plane passes through its object and meets the roof at the roof's back edge.
    const float height = kRoofTop - kRoofBack * kLabelSlope;
    Platform::TextLabel3D* label =
        AddLabel(car, "SpeedText", {0, height, 0}, color, kSpeedSize, kSpeedWidth);
    const float down = std::sqrt(kRoofBack * kRoofBack + (height - kRoofTop) * (height - kRoofTop));
    label->offset = {0, -down + kSpeedSize * 0.5f + 0.03f};
    return label;
}

// A pair of lamps, one at each front or rear corner: one shape on the car, repeated across it;
// off until acceleration switches it.
CarLamps AddLights(GameObject* car, float z, Color color) {
    auto* pair = car->AddScript<MeshRenderer>(Primitive::Box, color, Vector3{-0.45f, 0.45f, z},
                                              Vector3{0.3f, 0.15f, 0.05f});
    pair->emissive = true;
    pair->repeatX = true;
    pair->SetEnabled(false);
    return CarLamps{pair};
}

// The body's shapes sit on the car itself: an object of their own would only add its weight.
void AddBody(GameObject* car, Color paint) {
    car->AddScript<MeshRenderer>(Primitive::Box, paint, Vector3{0, 0.4f, 0},
                                 Vector3{1.3f, 0.5f, 1.8f});
    // The roof: dark, so the number standing on it reads in white or yellow.
    constexpr float kRoofFront = 0.4f, kRoofBottom = 0.64f;
    car->AddScript<MeshRenderer>(
        Primitive::Box, Color{0.13f, 0.15f, 0.19f},
        Vector3{0, (kRoofTop + kRoofBottom) / 2, (kRoofFront + kRoofBack) / 2},
        Vector3{1.16f, kRoofTop - kRoofBottom, kRoofFront - kRoofBack});
    // The four wheels: one renderer, repeated across both axes.
    auto* wheels = car->AddScript<MeshRenderer>(
        Primitive::Cylinder, Color::black(), Vector3{-0.62f, 0.2f, -0.6f},
        Vector3{0.4f, 0.16f, 0.4f}, Quaternion::Euler(0, 0, 90));
    wheels->repeatX = true;
    wheels->repeatZ = true;
}

// A glow on the road around the car, shown while a finger holds it (HeldCar).
void AddHeldGlow(GameObject* car) {
    auto* plane = car->AddScript<HeldCar::Glow>(Primitive::Plane, Color{1.0f, 0.88f, 0.3f},
                                                Vector3{0, 0.02f, 0}, Vector3{1.8f, 1, 2.3f});
    plane->emissive = true;
    plane->SetEnabled(false);
}

GameObject* BuildCar(const char* name, bool moving) {
    GameObject* car = GameObject::Create(name);
    car->AddScript<Korvan::Bridge::GameObjectEntity>();

    AddBody(car, moving ? Color{0.85f, 0.2f, 0.18f} : Color{0.3f, 0.45f, 0.7f});

    CarComp& comp = car->AddScript<CarSerialized>()->component;
    comp.movingCar = moving;
    comp.speed = moving ? 10.0f : 0.0f;
    Platform::TextLabel3D* speedLabel =
        AddSpeedLabel(car, moving ? Color::white() : Color{1.0f, 0.85f, 0.2f});
    comp.text = speedLabel;
    comp.textAt = speedLabel->transform()->localPosition();
    if (moving)
        comp.topSpeedText = AddLabel(car, "TopSpeedText", {0, 0.75f, -0.8f},
                                     Color{0.95f, 0.85f, 0.8f}, kTopSpeedSize, 0.8f);
    AddHeldGlow(car);
    comp.headlight = AddLights(car, 0.92f, Color{1, 0.95f, 0.7f});
    comp.backlight = AddLights(car, -0.92f, Color{1, 0.1f, 0.1f});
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
