// Frustum culling: the six planes of a camera's view and the test of a box against them.
//
//   std::array<Plane, 6> planes;                    // kept by the caller, reused every frame
//   GeometryUtility::CalculateFrustumPlanes(*camera, planes);
//   bool seen = GeometryUtility::TestPlanesAABB(planes, renderer.bounds);
//
// Planes come in the order left, right, bottom, top, near, far, each facing into the view.
#pragma once

#include <span>

#include "platform/math/bounds.h"
#include "platform/math/matrix4x4.h"
#include "platform/math/plane.h"

namespace Platform {

class Camera;

class GeometryUtility {
public:
    static constexpr int kFrustumPlaneCount = 6;

    static void CalculateFrustumPlanes(const Camera& camera, std::span<Plane, 6> planes);
    // From any projection * world-to-camera matrix (OpenGL clip conventions).
    static void CalculateFrustumPlanes(const Matrix4x4& worldToProjection,
                                       std::span<Plane, 6> planes);

    // True when the box is inside or crosses the planes. A box near a frustum corner, outside
    // yet on the inner side of every single plane, also counts as seen: cheap and conservative.
    static bool TestPlanesAABB(std::span<const Plane, 6> planes, const Bounds& bounds);
};

}  // namespace Platform
