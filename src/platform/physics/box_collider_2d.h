// BoxCollider2D: a rectangle in the object's own xy plane, `offset` and `size` scaled, turned
// and moved by its transform.
//
//   card->AddScript<BoxCollider2D>(Vector2::zero(), Vector2{2, 3});   // offset, size
#pragma once

#include "platform/math/vector2.h"
#include "platform/physics/collider_2d.h"

namespace Platform {

class BoxCollider2D : public Collider2D {
public:
    BoxCollider2D() = default;
    BoxCollider2D(Vector2 offset_, Vector2 size_) : offset(offset_), size(size_) {}

    Vector2 offset;
    Vector2 size = Vector2::one();

    Rect bounds() const override;
};

}  // namespace Platform
