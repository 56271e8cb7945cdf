// KorDebug: debug drawing for development views (the grid's cell outlines, marker spheres),
// into the platform's debug-line list. Outside development mode every call does nothing.
//
//   KorDebug::DrawRect(cellCentre, {2, 2}, Platform::Quaternion::identity(),
//                      Platform::Color::red(), 0);   // this frame only
#pragma once

#include <array>
#include <string_view>

#include "platform/math/color.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace Korvan::Core {

struct KorDebug {
    // Scratch for the points of one circle; bounds its number of steps.
    static inline std::array<Platform::Vector3, 100> Vec3Buffer{};
    // The corners of the unit cube about the origin: the top face, then the bottom face, each
    // turning the same way.
    static constexpr std::array<Platform::Vector3, 8> CubeLocalPoints{{
        {0.5f, 0.5f, 0.5f},
        {-0.5f, 0.5f, 0.5f},
        {-0.5f, 0.5f, -0.5f},
        {0.5f, 0.5f, -0.5f},
        {0.5f, -0.5f, 0.5f},
        {-0.5f, -0.5f, 0.5f},
        {-0.5f, -0.5f, -0.5f},
        {0.5f, -0.5f, -0.5f},
    }};

    // The rectangle of `size` lying in the plane of `rotation`'s right and forward axes (size.x
    // along right, size.y along forward): the ground for the identity rotation.
    static void DrawRect(Platform::Vector3 center, Platform::Vector2 size,
                         Platform::Quaternion rotation, Platform::Color color, float duration);

    // Labels at a world point for this frame; the two differ only in the editor we stand in
    // for, here both go to the development overlay.
    static void DrawText(std::string_view text, Platform::Vector3 pos, Platform::Color color,
                         int fontSize);
    static void DrawTextOnGizmos(std::string_view text, Platform::Vector3 pos,
                                 Platform::Color color, int fontSize);

    // nSteps segments around the circle, from 3 up to the size of Vec3Buffer less one; a zero
    // normal gives no plane and draws nothing.
    static void DrawCircleOnPlane(Platform::Vector3 center, Platform::Vector3 planeNormal,
                                  float radius, Platform::Color color, float duration, int nSteps);
    static void DrawCircleOnXY(Platform::Vector3 center, float radius, Platform::Color color,
                               float duration, int nSteps);
    static void DrawCircleOnXZ(Platform::Vector3 center, float radius, Platform::Color color,
                               float duration, int nSteps);
    static void DrawCircleOnYZ(Platform::Vector3 center, float radius, Platform::Color color,
                               float duration, int nSteps);
    // The three circles above.
    static void DrawSphere(Platform::Vector3 center, float radius, Platform::Color color,
                           float duration, int nSteps);
};

}  // namespace Korvan::Core
