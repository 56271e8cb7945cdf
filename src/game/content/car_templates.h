// The car templates: a parked car and a moving car. Each is one entity (CarComp and grid fall)
// with its speed label, and for the moving car a top-speed label, as 3D text labels, and
// headlight and brake-light lamps (shapes on the car) that start switched off.
#pragma once

#include "platform/resources/template.h"

namespace Game {

inline constexpr const char* kParkedCarTemplate = "Car";
inline constexpr const char* kMovingCarTemplate = "MovingCar";

// The recipes; each call returns the same recipe (one template id, so one pool per kind).
const Platform::Template& ParkedCarTemplate();
const Platform::Template& MovingCarTemplate();

}  // namespace Game
