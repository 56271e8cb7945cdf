// Physics: the least physics that makes contacts real. Each fixed step, after FixedUpdate, the
// engine calls Simulate: bodies move by their velocity, then every pair of overlapping
// collider boxes is compared with the step before and the scripts on both objects hear
//   Enter  in the first step a pair overlaps,
//   Stay   in every later step it still does,
//   Exit   in the first step it no longer does, or when either collider is disabled or
//          destroyed (then at once, to the sides that are not being destroyed).
// A pair with a trigger gets OnTrigger*(other collider), a solid pair OnCollision*(Collision);
// the 2D forms for 2D colliders. Boxes overlap when they share volume: faces that only touch
// do not count. Scripts on the collider's object hear it, and those on its Rigidbody's object
// when that is another one; only active, enabled scripts. Pairs go in the order of their
// colliders' instance ids, both sides of a pair together, the lower id first.
//
// Nothing collides: bodies pass through each other. The game uses contacts only as events.
//
//   auto* box = car->AddScript<BoxCollider>(Vector3::zero(), Vector3{1.6f, 1, 3.6f});
//   box->isTrigger = true;
//   // and on a script of the car's object:
//   void OnTriggerEnter(Collider* other) override { Crash(other->gameObject()); }
#pragma once

namespace Platform {

class Physics {
public:
    static void Simulate(float deltaSeconds);

    // Current contacts (pairs that entered and have not exited), 3D and 2D.
    static int contactCount();
    static int contactCount2D();

    // Forgets every collider, body and contact without callbacks (tests, program reset).
    static void Reset();
};

}  // namespace Platform
