// DestroyOutOfScreenComp: the entity is destroyed once its box is wholly outside the main
// camera's view.
#pragma once

#include "platform/math/vector3.h"

namespace Korvan::Misc {

struct DestroyOutOfScreenComp {
    // Full size of the box centred on the object's position.
    Platform::Vector3 boundSize;
};

}  // namespace Korvan::Misc
