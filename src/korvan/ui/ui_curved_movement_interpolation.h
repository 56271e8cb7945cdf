// UICurvedMovementInterpolation: a tween step that carries a UI object along a cubic Bézier
// curve on the UI plane, in world space; the depth is left as it is.
//
//   tween.AddInterpolation(state, 0.6f, UICurvedMovementInterpolation(from, to, bend1, bend2));
#pragma once

#include "korvan/tween/interpolation.h"
#include "platform/math/vector2.h"

namespace Korvan::UI {

class UICurvedMovementInterpolation : public Tween::IInterpolation {
public:
    UICurvedMovementInterpolation() = default;
    UICurvedMovementInterpolation(Platform::Vector2 start, Platform::Vector2 end,
                                  Platform::Vector2 mid1, Platform::Vector2 mid2)
        : startPosRectWorld(start),
          endPosRectWorld(end),
          midPosRectWorld1(mid1),
          midPosRectWorld2(mid2) {}

    Platform::Vector2 startPosRectWorld;
    Platform::Vector2 endPosRectWorld;
    Platform::Vector2 midPosRectWorld1;
    Platform::Vector2 midPosRectWorld2;

    // The curve's point at normalizedTime, clamped to [0, 1].
    Platform::Vector2 Evaluate(float normalizedTime) const;
    void Update(Tween::TweenState& state, float normalizedTime) override;
};

}  // namespace Korvan::UI
