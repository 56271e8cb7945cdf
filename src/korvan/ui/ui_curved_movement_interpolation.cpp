// The cubic Bézier step of currency flights.
#include "korvan/ui/ui_curved_movement_interpolation.h"

#include "platform/math/mathf.h"

namespace Korvan::UI {

// Blends four control points with the cubic Bézier weights, which add up to 1, so the path starts
// and ends on the outer points. Halfway the weights are 0.125, 0.375, 0.375 and 0.125. Update
// writes the result to x and y alone.
Platform::Vector2 UICurvedMovementInterpolation::Evaluate(float normalizedTime) const {
    const float t = Platform::Mathf::Clamp01(normalizedTime);
    const float u = 1 - t;
    return startPosRectWorld * (u * u * u) + midPosRectWorld1 * (3 * t * u * u) +
           midPosRectWorld2 * (3 * t * t * u) + endPosRectWorld * (t * t * t);
}

void UICurvedMovementInterpolation::Update(Tween::TweenState& state, float normalizedTime) {
    const Platform::Vector2 p = Evaluate(normalizedTime);
    state.pos.x = p.x;
    state.pos.y = p.y;
}

}  // namespace Korvan::UI
