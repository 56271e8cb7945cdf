// Ray-plane intersection, in single precision.
#include "korvan/core/vector_math.h"

#include "platform/math/mathf.h"

namespace Korvan::Core {

using Platform::Vector3;

// Solves normal · (origin + direction * t) + distance = 0 for t. With normal (0,1,0), distance 0,
// origin (0,10,0) and direction (0,-1,0), t is 10.
Vector3 VectorMath::RayPointOnPlane(const Platform::Ray& ray, const Platform::Plane& plane) {
    float a = Vector3::Dot(plane.normal, ray.direction);
    if (Platform::Mathf::Approximately(a, 0.0f)) return ray.origin;
    float t = (-Vector3::Dot(plane.normal, ray.origin) - plane.distance) / a;
    return ray.origin + ray.direction * t;
}

}  // namespace Korvan::Core
