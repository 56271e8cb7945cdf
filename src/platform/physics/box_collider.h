// BoxCollider: a box in the object's own space, `center` and `size` scaled, turned and moved
// by its transform.
//
//   car->AddScript<BoxCollider>(Vector3{0, 0.5f, 0}, Vector3{1.6f, 1, 3.6f});   // centre, size
#pragma once

#include "platform/math/vector3.h"
#include "platform/physics/collider.h"

namespace Platform {

class BoxCollider : public Collider {
public:
    BoxCollider() = default;
    BoxCollider(Vector3 center_, Vector3 size_) : center(center_), size(size_) {}

    Vector3 center;
    Vector3 size = Vector3::one();

    Bounds bounds() const override;
};

}  // namespace Platform
