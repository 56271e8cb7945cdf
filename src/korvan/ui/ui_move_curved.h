// UICurvedMovementExtensions::UIMoveCurved: adds to a tween a flight from start to end that
// bows out sideways by a random amount, staying inside a parent rectangle.
//
//   UICurvedMovementExtensions::UIMoveCurved(runner, 0.8f, *container, from, to)
//       .AddCallback([] { ... });
#pragma once

#include <array>

#include "korvan/tween/tween_runner.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/object/rect_transform.h"

namespace Korvan::UI {

class UICurvedMovementExtensions {
public:
    // Reused for the parent's corners; UIMoveCurved is therefore not re-entrant.
    static inline std::array<Platform::Vector3, 4> cornerBuffer{};

    // startPos and endPos are world points on the UI plane; the two inner control points sit
    // at a quarter and three quarters of the way, pushed sideways by up to the parent's extent
    // across the path, and clamped into the parent's world rectangle.
    static Tween::TweenRunner& UIMoveCurved(Tween::TweenRunner& tweenRunner, float duration,
                                            const Platform::RectTransform& parentRectTransform,
                                            Platform::Vector2 startPos, Platform::Vector2 endPos);
};

}  // namespace Korvan::UI
