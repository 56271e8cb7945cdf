// TransformComp: the transform of a bound entity's scene object, so systems can move the
// object through the entity.
#pragma once

#include "platform/object/transform.h"

namespace Korvan::Bridge {

struct TransformComp {
    Platform::Transform* transform = nullptr;
};

}  // namespace Korvan::Bridge
