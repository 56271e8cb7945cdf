// Collider2D: the base of 2D shapes that take part in contacts, in the world's xy plane (z is
// ignored). 2D colliders only meet 2D colliders; a pair counts when at least one side has a
// Rigidbody2D and the two do not share one.
//
//   card->AddScript<Rigidbody2D>();
//   card->AddScript<BoxCollider2D>(Vector2::zero(), Vector2{2, 3});
//   void OnTriggerEnter2D(Collider2D* other) override { Collect(other->gameObject()); }
#pragma once

#include "platform/math/rect.h"
#include "platform/object/script.h"
#include "platform/physics/collider_slot.h"

namespace Platform {

class Rigidbody2D;

class Collider2D : public Script {
public:
    // A trigger reports OnTrigger*2D to both sides instead of OnCollision*2D.
    bool isTrigger = false;

    // The axis-aligned world rectangle in xy the contact test uses.
    virtual Rect bounds() const = 0;

    // The nearest enabled Rigidbody2D on this object or its ancestors; null for static scenery.
    Rigidbody2D* attachedRigidbody() const;

    // Physics' own bookkeeping (physics.cpp): the collider's place in the contact world and
    // the body it belongs to as last looked up.
    Detail::ColliderSlot<Rigidbody2D> contactSlot;

protected:
    // Derived colliders that override these must call them.
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Platform
