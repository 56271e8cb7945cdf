// The random curve of a currency flight.
#include "korvan/ui/ui_move_curved.h"

#include "korvan/ui/ui_curved_movement_interpolation.h"
#include "platform/math/mathf.h"
#include "platform/random/random.h"

namespace Korvan::UI {

using Platform::Vector2;

// Turns a straight flight into a four-point curve and appends it to the tween runner, whose result
// is returned so that calls can be chained. The ends are used as given; only the two inner points
// are randomised and then clamped.
Tween::TweenRunner& UICurvedMovementExtensions::UIMoveCurved(
    Tween::TweenRunner& tweenRunner, float duration,
    const Platform::RectTransform& parentRectTransform, Vector2 startPos, Vector2 endPos) {
    const Vector2 path = endPos - startPos;
    const Vector2 perp = Vector2{-path.y, path.x}.normalized();

    cornerBuffer = parentRectTransform.GetWorldCorners();
    const float left = cornerBuffer[0].x;
    const float bottom = cornerBuffer[0].y;
    const float right = cornerBuffer[2].x;
    const float top = cornerBuffer[2].y;

    // A horizontal path has perp (0, 1) or (0, -1), so m is the rectangle's full height.
    const float m = Platform::Mathf::Abs(perp.x * (right - left) + perp.y * (top - bottom));
    // Two separate draws, so the inner points may fall on opposite sides of the path.
    const float r1 = Platform::Random::Range(-m, m);
    const float r2 = Platform::Random::Range(-m, m);

    // Min and Max keep the clamp bounds ordered when a flipped parent puts corner 2 left of or
    // below corner 0.
    auto clampInside = [&](Vector2 p) {
        return Vector2{Platform::Mathf::Clamp(p.x, Platform::Mathf::Min(left, right),
                                              Platform::Mathf::Max(left, right)),
                       Platform::Mathf::Clamp(p.y, Platform::Mathf::Min(bottom, top),
                                              Platform::Mathf::Max(bottom, top))};
    };
    const Vector2 mid1 = clampInside(startPos + path * 0.25f + perp * r1);
    const Vector2 mid2 = clampInside(startPos + path * 0.75f + perp * r2);

    return tweenRunner.AddInterpolation(
        duration, UICurvedMovementInterpolation(startPos, endPos, mid1, mid2));
}

}  // namespace Korvan::UI
