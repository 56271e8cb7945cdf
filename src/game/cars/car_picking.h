// CarPicking: which car a touch is on. A car answers to a touch anywhere it is drawn: the camera
// ray through the touch is tested against every car's drawn shapes and the front-most car hit
// wins; a touch that hits none takes the car drawn nearest to it within a finger's width; a
// touch on the road where no car is drawn takes the car standing in the road cell under it. A
// held car's glow on the road is not the car: it neither takes touches nor widens its frame.
//
//   const Entity car = CarPicking::PickCar(world(), finger.pos);   // Entity::Null: no car
//
// Screen points are pixels, origin bottom-left, seen through the main camera.
#pragma once

#include <optional>

#include "korvan/ecs/entity.h"
#include "korvan/ecs/world.h"
#include "platform/math/rect.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace Game::CarPicking {

// How far beside a car's drawn frame a touch still takes it: about a fingertip.
inline constexpr float kFingerMarginCm = 0.7f;

// The car under the screen point, or Entity::Null.
Korvan::Ecs::Entity PickCar(Korvan::Ecs::World& world, Platform::Vector2 screenPoint);

// The car's drawn frame on screen, or where it would be drawn moved by `worldOffset`; none for an
// entity that is not a drawn car.
std::optional<Platform::Rect> DrawnRect(Korvan::Ecs::Entity car,
                                        Platform::Vector3 worldOffset = Platform::Vector3::zero());

// A point where a touch picks this car: the middle of its drawn frame, or, where another car is
// drawn over that, the point of its frame nearest the middle that still picks it.
std::optional<Platform::Vector2> TouchPoint(Korvan::Ecs::World& world, Korvan::Ecs::Entity car);

}  // namespace Game::CarPicking
