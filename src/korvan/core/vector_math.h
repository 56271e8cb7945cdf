// Ray and plane helpers: the grid maps touches onto its plane with them.
//
//   Platform::Vector3 ground = VectorMath::RayPointOnPlane(ray, Platform::Plane(up, 0));
#pragma once

#include "platform/math/plane.h"
#include "platform/math/ray.h"
#include "platform/math/vector3.h"

namespace Korvan::Core {

struct VectorMath {
    // Where the ray's line meets the plane, behind the origin too; the origin itself when the
    // ray runs parallel to the plane.
    static Platform::Vector3 RayPointOnPlane(const Platform::Ray& ray,
                                             const Platform::Plane& plane);
};

}  // namespace Korvan::Core
