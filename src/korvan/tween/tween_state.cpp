// Writing a tween pose back to its transform.
#include "korvan/tween/tween_state.h"

#include "platform/object/transform.h"

namespace Korvan::Tween {

void TweenState::Apply(Platform::Transform& transform) const {
    transform.SetPositionAndRotation(pos, rot);
    transform.SetLocalScale(scale);
}

void TweenState::ApplyLocal(Platform::Transform& transform) const {
    transform.SetLocalPositionAndRotation(pos, rot);
    transform.SetLocalScale(scale);
}

}  // namespace Korvan::Tween
