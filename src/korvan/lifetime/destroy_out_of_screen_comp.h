// DestroyOutOfScreenComp: the entity is destroyed once its box is wholly outside the main
// camera's view.
//
//   car.AddComponent(DestroyOutOfScreenComp{{2, 1, 4}});   // gone once that box leaves the view
#pragma once

#include "platform/math/vector3.h"

namespace Korvan::Misc {

struct DestroyOutOfScreenComp {
    // Full size of the box centred on the object's position.
    Platform::Vector3 boundSize;
};

}  // namespace Korvan::Misc
