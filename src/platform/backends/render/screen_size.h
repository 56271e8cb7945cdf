// ScreenSize: how many pixels a length in the world spans on screen where it stands, for
// perspective and orthographic views alike, so the passes can leave out what is too small to see
// (a wheel or a number on a car of a very large board).
//
//   const ScreenSize screen(worldToProjection, viewportHeight);
//   if (screen.Pixels(centre, diameter) < ScreenSize::kSmallestShape) continue;
#pragma once

#include <cmath>

#include "platform/math/matrix4x4.h"
#include "platform/math/vector3.h"

namespace Platform {

class ScreenSize {
public:
    // A shape whose bounding sphere spans less than a pixel covers next to nothing.
    static constexpr float kSmallestShape = 1.0f;
    // Letters shorter than this are a smudge, not text.
    static constexpr float kSmallestText = 1.5f;

    ScreenSize(const Matrix4x4& worldToProjection, int viewportHeight)
        : toClip_(worldToProjection) {
        // The clip y row is the projection's vertical scale times a unit row of the view, so its
        // length is that scale, for any camera orientation.
        const float rowLength =
            std::sqrt(toClip_(1, 0) * toClip_(1, 0) + toClip_(1, 1) * toClip_(1, 1) +
                      toClip_(1, 2) * toClip_(1, 2));
        pixelsAtUnitDepth_ = rowLength * 0.5f * static_cast<float>(viewportHeight);
    }

    // The pixels spanned by `length` world units at `point`; infinite at or behind the eye (the
    // frustum test decides those).
    float Pixels(Vector3 point, float length) const {
        const float w = toClip_(3, 0) * point.x + toClip_(3, 1) * point.y +
                        toClip_(3, 2) * point.z + toClip_(3, 3);
        if (w <= 0) return INFINITY;
        return length * pixelsAtUnitDepth_ / w;
    }

private:
    Matrix4x4 toClip_;
    float pixelsAtUnitDepth_ = 0;
};

}  // namespace Platform
