// HeldCar: how a car shows that a finger holds it: a glow on the road around it (the car
// template's "Held" object), on from the touch on the car until the finger lifts or the car's
// line change begins.
//
//   HeldCar::Show(car, true);    // the finger went down on it
//   HeldCar::Show(car, false);   // let go
#pragma once

#include "korvan/ecs/entity.h"
#include "platform/object/game_object.h"

namespace Game::HeldCar {

// The name of the glow object under a car's root.
inline constexpr const char* kGlowName = "Held";

// The car's glow; null for an entity that is gone or has no glow.
Platform::GameObject* GlowOf(Korvan::Ecs::Entity car);

// Switches the car's glow, if it has one.
void Show(Korvan::Ecs::Entity car, bool held);

}  // namespace Game::HeldCar
