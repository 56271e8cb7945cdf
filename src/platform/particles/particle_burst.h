// ParticleBurst: the recipe of a burst of particles (sparks, a puff, confetti): how many, where
// they go, how they fall, fade and shrink, and for how long. Positions, speeds and sizes are
// world units in the world, pixels on the screen (origin bottom-left).
//
//   ParticleBurst sparks;
//   sparks.count = 32;
//   sparks.speedMin = 4;
//   sparks.speedMax = 9;
//   sparks.gravity = {0, -16, 0};
//   Particles::Emit(sparks, hitPoint);   // particles.h
#pragma once

#include <array>

#include "platform/math/color.h"
#include "platform/math/vector3.h"

namespace Platform {

enum class ParticleSpace {
    World,   // billboards facing the camera, over the world's shapes
    Screen,  // flat over everything, the UI included
};

enum class ParticleShape {
    Disc,       // a soft round dot
    Rectangle,  // a hard-edged strip, `aspect` wide per unit of height
};

struct ParticleBurst {
    int count = 16;
    ParticleSpace space = ParticleSpace::World;
    ParticleShape shape = ParticleShape::Disc;

    // Each particle starts within ±positionSpread of the emit point (per axis)...
    Vector3 positionSpread{};
    // ...moving at velocity, ±velocitySpread per axis, plus speedMin..speedMax in a random
    // direction (any way in the world, within the screen's plane on the screen).
    Vector3 velocity{};
    Vector3 velocitySpread{};
    float speedMin = 0;
    float speedMax = 0;
    // Added to the velocity every second; drag takes this share of the velocity off per second.
    Vector3 gravity{};
    float drag = 0;

    float lifetimeMin = 1;
    float lifetimeMax = 1;
    // Size (height) at birth and at death; each particle's is scaled by 1 ± sizeJitter.
    float sizeStart = 0.2f;
    float sizeEnd = 0;
    float sizeJitter = 0;
    float aspect = 1;
    // Colour at birth and at death, blended over the particle's life. With a palette, each
    // particle takes one of its colours instead, keeping colourEnd's share of the fade (its
    // alpha).
    Color colorStart = Color::white();
    Color colorEnd{1, 1, 1, 0};
    std::array<Color, 6> palette{};
    int paletteSize = 0;
    // The share of its life a particle keeps its start colour before the blend begins (0: it
    // blends from birth; 0.7: it holds, then fades in the last 30 %).
    float fadeStart = 0;
    // Turning, up to ±spin degrees per second; fluttering strips narrow and widen this often.
    float spin = 0;
    float flutterHz = 0;
};

}  // namespace Platform
