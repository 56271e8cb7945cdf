// HeldCar: how a car shows that a finger holds it: a glow on the road around it (the car
// template's Glow shape, a renderer on the car switched off), on from the touch on the car until
// the finger lifts or the car's line change begins.
//
//   HeldCar::Show(car, true);    // the finger went down on it
//   HeldCar::Show(car, false);   // let go
#pragma once

#include "korvan/ecs/entity.h"
#include "platform/graphics/mesh_renderer.h"

namespace Game::HeldCar {

// The glow's shape; its own type, so it is found among the car's renderers.
class Glow : public Platform::MeshRenderer {
public:
    using MeshRenderer::MeshRenderer;
};

// The car's glow; null for an entity that is gone or has no glow.
Platform::MeshRenderer* GlowOf(Korvan::Ecs::Entity car);

// Switches the car's glow, if it has one.
void Show(Korvan::Ecs::Entity car, bool held);

}  // namespace Game::HeldCar
