// Rigidbody and Rigidbody2D: mark an object (and the colliders on it and its children) as a
// moving body. Nothing pushes bodies apart; a body only moves by its velocity, each fixed step.
//
//   auto* body = car->AddScript<Rigidbody>();
//   body->velocity = {0, 0, 10};               // moved by the physics step, each fixed step
#pragma once

#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/object/script.h"

namespace Platform {

class Rigidbody : public Script {
public:
    // World units per second.
    Vector3 velocity;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class Rigidbody2D : public Script {
public:
    // World units per second, in the xy plane.
    Vector2 velocity;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Platform
