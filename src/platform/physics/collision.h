// The records a solid contact hands to OnCollision* and OnCollision*2D: seen from the side that
// receives it.
//
//   void OnCollisionEnter(const Collision& collision) override {
//       if (collision.relativeVelocity.magnitude() > 5) Shake(collision.gameObject());
//   }
#pragma once

#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/physics/collider.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody.h"

namespace Platform {

struct Collision {
    // The other party's collider and body (null when it is static).
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    // The receiver's own collider.
    Collider* thisCollider = nullptr;
    // The other party's velocity minus the receiver's.
    Vector3 relativeVelocity;

    GameObject* gameObject() const { return collider ? collider->gameObject() : nullptr; }
    Transform* transform() const { return collider ? collider->transform() : nullptr; }
};

struct Collision2D {
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    Collider2D* thisCollider = nullptr;
    Vector2 relativeVelocity;

    GameObject* gameObject() const { return collider ? collider->gameObject() : nullptr; }
    Transform* transform() const { return collider ? collider->transform() : nullptr; }
};

}  // namespace Platform
