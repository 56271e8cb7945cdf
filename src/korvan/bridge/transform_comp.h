// TransformComp: the transform of a bound entity's scene object, so systems can move the
// object through the entity.
//
//   world.Q().For<TransformComp, CarComp>([](TransformComp& t, CarComp& car) {
//       t.transform->SetPosition(t.transform->position() + Platform::Vector3{0, 0, car.speed});
//   });
#pragma once

#include "platform/object/transform.h"

namespace Korvan::Bridge {

struct TransformComp {
    Platform::Transform* transform = nullptr;
};

}  // namespace Korvan::Bridge
