// A half-line from an origin along a unit direction: camera picks and plane hits.
//
//   Ray ray(camera->transform()->position(), direction);   // the direction is normalised
//   Vector3 tenAhead = ray.GetPoint(10);
#pragma once

#include "platform/math/vector3.h"

namespace Platform {

struct Ray {
    Vector3 origin;
    Vector3 direction;

    Ray() = default;
    Ray(Vector3 origin_, Vector3 direction_)
        : origin(origin_), direction(direction_.normalized()) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace Platform
