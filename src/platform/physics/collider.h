// Collider: the base of 3D shapes that take part in contacts. Contacts are found between the
// world boxes of colliders each fixed step (physics.h); a pair counts when at least one side
// has a Rigidbody and the two do not share one.
//
//   auto* box = car->AddScript<BoxCollider>(Vector3::zero(), Vector3{1.6f, 1, 3.6f});
//   box->isTrigger = true;                     // OnTriggerEnter instead of OnCollisionEnter
#pragma once

#include "platform/math/bounds.h"
#include "platform/object/script.h"
#include "platform/physics/collider_slot.h"

namespace Platform {

class Rigidbody;

class Collider : public Script {
public:
    // A trigger reports OnTrigger* to both sides instead of OnCollision*; it never blocks.
    bool isTrigger = false;

    // The axis-aligned world box the contact test uses (a rotated shape gets the box around it).
    virtual Bounds bounds() const = 0;

    // The nearest enabled Rigidbody on this object or its ancestors; null for static scenery.
    Rigidbody* attachedRigidbody() const;

    // Physics' own bookkeeping (physics.cpp): the collider's place in the contact world and
    // the body it belongs to as last looked up.
    Detail::ColliderSlot<Rigidbody> contactSlot;

protected:
    // Derived colliders that override these must call them.
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Platform
