// How big a length looks on screen, checked against the projection itself: a short segment
// across the view, projected end to end, spans what ScreenSize says, for a tilted perspective
// camera (the game's) and an orthographic one; points behind the eye are never "small".
#include <gtest/gtest.h>

#include <cmath>

#include "platform/backends/render/screen_size.h"
#include "platform/math/matrix4x4.h"
#include "platform/math/quaternion.h"

namespace {

using Platform::Matrix4x4;
using Platform::Quaternion;
using Platform::ScreenSize;
using Platform::Vector3;

constexpr int kHeight = 960;

// The pixel on screen of a world point (viewport 540 x 960).
Vector3 ToPixels(const Matrix4x4& toClip, Vector3 p) {
    const float x = toClip(0, 0) * p.x + toClip(0, 1) * p.y + toClip(0, 2) * p.z + toClip(0, 3);
    const float y = toClip(1, 0) * p.x + toClip(1, 1) * p.y + toClip(1, 2) * p.z + toClip(1, 3);
    const float w = toClip(3, 0) * p.x + toClip(3, 1) * p.y + toClip(3, 2) * p.z + toClip(3, 3);
    return {x / w * 270.0f, y / w * 480.0f, 0};
}

TEST(ScreenSize, MatchesTheProjectionOfASegmentAcrossTheView) {
    // Eye above the board, tilted down, as a level's camera stands.
    const Matrix4x4 view =
        Matrix4x4::Scale({1, 1, -1}) *
        Matrix4x4::TRS({3, 40, -25}, Quaternion::Euler(55, 10, 0), Vector3::one()).inverse();
    const Matrix4x4 perspective = Matrix4x4::Perspective(40, 540.0f / kHeight, 0.3f, 1000) * view;
    const Matrix4x4 ortho = Matrix4x4::Ortho(-30, 30, -53, 53, 0.3f, 1000) * view;
    // The camera's own up, so the segment lies across the view at its point.
    const Vector3 up = Quaternion::Euler(55, 10, 0) * Vector3{0, 1, 0};
    for (const Matrix4x4* toClip : {&perspective, &ortho}) {
        const ScreenSize screen(*toClip, kHeight);
        for (const Vector3 point : {Vector3{0, 0, 0}, Vector3{10, 0, 30}, Vector3{-8, 2, 60}}) {
            SCOPED_TRACE(point.z);
            const float length = 0.05f;
            const Vector3 a = ToPixels(*toClip, point);
            const Vector3 b = ToPixels(*toClip, point + up * length);
            const float projected = (b - a).magnitude();
            EXPECT_NEAR(screen.Pixels(point, length), projected, projected * 0.01f);
        }
    }
}

TEST(ScreenSize, APointBehindTheEyeIsNeverTooSmall) {
    const Matrix4x4 toClip = Matrix4x4::Perspective(60, 0.5625f, 0.3f, 100) *
                             Matrix4x4::Scale({1, 1, -1});  // eye at the origin, looking down +z
    const ScreenSize screen(toClip, kHeight);
    EXPECT_TRUE(std::isinf(screen.Pixels({0, 0, -5}, 0.01f)));
    EXPECT_TRUE(std::isinf(screen.Pixels({0, 0, 0}, 0.01f)));
    // In front, a unit at distance d spans height / (2 tan(fov / 2) d).
    EXPECT_NEAR(screen.Pixels({0, 0, 10}, 1), kHeight / (2 * std::tan(0.5236f) * 10), 0.05f);
}

}  // namespace
