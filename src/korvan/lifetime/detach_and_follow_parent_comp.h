// DetachAndFollowParentComp: an object taken out of its parent's hierarchy that keeps its old
// pose relative to that parent, and optionally dies some time after the parent is gone.
//
//   world.Q().For<DetachAndFollowParentComp>([](DetachAndFollowParentComp& follow) {
//       if (!follow.parentTransform) Fade(follow);     // the parent is gone
//   });
#pragma once

#include "korvan/core/timer.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/object/ref.h"
#include "platform/object/transform.h"

namespace Korvan::Misc {

struct DetachAndFollowParentComp {
    Platform::Ref<Platform::Transform> parentTransform;
    Platform::Vector3 localPos;
    Platform::Quaternion localRot;
    bool destroyIfParentIsNull = false;
    Core::Timer destroyDelayTimer;
};

}  // namespace Korvan::Misc
