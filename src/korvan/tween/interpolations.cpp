// The built-in steps' values.
#include "korvan/tween/interpolations.h"

#include "platform/math/mathf.h"

namespace Korvan::Tween {

namespace {

// Lands exactly on `to` at the end, so a car that slid into a line stands on the cell's centre
// and not a rounding error beside it.
Platform::Vector3 Towards(Platform::Vector3 from, Platform::Vector3 to, float fraction) {
    return fraction >= 1 ? to : from + (to - from) * fraction;
}

}  // namespace

WaitInterpolation WaitInterpolation::Wait;

void PositionInterpolation::Update(TweenState& state, float normalizedTime) {
    const float e = Platform::Mathf::Clamp01(easing(normalizedTime));
    state.pos = Towards(startPos, endPos, e);
}

void RotationAxisInterpolation::Update(TweenState& state, float normalizedTime) {
    const float e = easing(normalizedTime);
    state.rot = Platform::Quaternion::AngleAxis(e * angle, axis) * startRot;
}

void JumpInterpolation::Update(TweenState& state, float normalizedTime) {
    const float c = Platform::Mathf::Clamp01(normalizedTime);
    const float arc = 2 * normalizedTime - 1;
    const float h = 1 - arc * arc;
    state.pos = Towards(startPos, endPos, c) + jumpMovement * h;
}

}  // namespace Korvan::Tween
