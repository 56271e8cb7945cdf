// TweenState: one pose of a transform as a tween reads and writes it, in world or local space
// (the scale is always the local one).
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
