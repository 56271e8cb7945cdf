// An infinite plane: points p on it satisfy Dot(normal, p) + distance == 0.
//
//   Plane road(Vector3::up(), 0);                     // the ground, y = 0
//   const Ray ray = camera->ScreenPointToRay(finger);
//   float enter = 0;
//   if (road.Raycast(ray, enter)) Hit(ray.GetPoint(enter));
#pragma once

#include "platform/math/mathf.h"
#include "platform/math/ray.h"
#include "platform/math/vector3.h"

namespace Platform {

struct Plane {
    Vector3 normal;
    float distance = 0;

    Plane() = default;
    Plane(Vector3 inNormal, Vector3 inPoint)
        : normal(inNormal.normalized()), distance(-Vector3::Dot(normal, inPoint)) {}
    Plane(Vector3 inNormal, float d) : normal(inNormal.normalized()), distance(d) {}
    // Through three points; the normal follows the winding a -> b -> c (left-handed).
    Plane(Vector3 a, Vector3 b, Vector3 c)
        : normal(Vector3::Cross(b - a, c - a).normalized()), distance(-Vector3::Dot(normal, a)) {}

    // True when the ray meets the plane in front of its origin. `enter` is the distance along
    // the ray: negative when the plane lies behind, 0 when the ray runs parallel.
    bool Raycast(const Ray& ray, float& enter) const {
        float along = Vector3::Dot(ray.direction, normal);
        float toPlane = -Vector3::Dot(ray.origin, normal) - distance;
        if (Mathf::Approximately(along, 0.0f)) {
            enter = 0;
            return false;
        }
        enter = toPlane / along;
        return enter > 0;
    }

    // Signed: positive on the side the normal points to.
    float GetDistanceToPoint(Vector3 p) const { return Vector3::Dot(normal, p) + distance; }
    bool GetSide(Vector3 p) const { return GetDistanceToPoint(p) > 0; }
    bool SameSide(Vector3 a, Vector3 b) const { return GetSide(a) == GetSide(b); }
    Vector3 ClosestPointOnPlane(Vector3 p) const { return p - normal * GetDistanceToPoint(p); }
    Plane flipped() const { return Plane(-normal, -distance); }
};

}  // namespace Platform
