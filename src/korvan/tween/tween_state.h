// TweenState: one pose of a transform as a tween reads and writes it, in world or local space
// (the scale is always the local one).
//
//   TweenState pose{transform->position(), transform->rotation(), transform->localScale()};
//   pose.pos.y += 1;
//   pose.Apply(*transform);                          // world position and rotation
#pragma once

#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

namespace Platform {
class Transform;
}

namespace Korvan::Tween {

struct TweenState {
    Platform::Vector3 pos;
    Platform::Quaternion rot;
    Platform::Vector3 scale = Platform::Vector3::one();

    // World position and rotation in one step, then the local scale.
    void Apply(Platform::Transform& transform) const;
    // Local position and rotation in one step, then the local scale.
    void ApplyLocal(Platform::Transform& transform) const;
};

}  // namespace Korvan::Tween
