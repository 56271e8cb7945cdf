// The bursts' numbers: world units for the road's effects, pixels (scaled by the screen) for
// the confetti.
#include "game/feedback/particle_recipes.h"

namespace Game {

using Platform::Color;
using Platform::ParticleBurst;
using Platform::ParticleShape;
using Platform::ParticleSpace;

ParticleBurst Sparks() {
    ParticleBurst b;
    b.count = 32;
    b.velocity = {0, 3, 0};
    b.speedMin = 4;
    b.speedMax = 9;
    b.gravity = {0, -16, 0};
    b.drag = 1.8f;
    b.lifetimeMin = 0.3f;
    b.lifetimeMax = 0.6f;
    b.sizeStart = 0.5f;
    b.sizeEnd = 0.08f;
    b.sizeJitter = 0.4f;
    b.palette = {Color{1, 1, 0.85f}, Color{1, 0.9f, 0.3f}, Color{1, 0.65f, 0.15f},
                 Color{1, 0.45f, 0.1f}};
    // Keep this equal to the number of colours listed above when changing the palette.
    b.paletteSize = 4;
    b.colorEnd = {1, 1, 1, 0};
    b.fadeStart = 0.4f;
    return b;
}

ParticleBurst SparkFlash() {
    ParticleBurst b;
    b.count = 1;
    b.lifetimeMin = b.lifetimeMax = 0.16f;
    // The flash swells from 1.8 to 3 units as its alpha falls from 0.9 to 0, so it spreads out and
    // vanishes rather than shrinking.
    b.sizeStart = 1.8f;
    b.sizeEnd = 3.0f;
    b.colorStart = {1, 0.95f, 0.7f, 0.9f};
    b.colorEnd = {1, 0.8f, 0.4f, 0};
    return b;
}

ParticleBurst Puff() {
    ParticleBurst b;
    b.count = 16;
    b.positionSpread = {0.6f, 0.2f, 0.8f};
    b.velocity = {0, 0.9f, 1.2f};
    b.speedMin = 0.4f;
    b.speedMax = 1.4f;
    b.drag = 2;
    b.lifetimeMin = 0.5f;
    b.lifetimeMax = 0.9f;
    b.sizeStart = 0.9f;
    b.sizeEnd = 2.2f;
    b.sizeJitter = 0.3f;
    b.colorStart = {0.94f, 0.95f, 0.98f, 0.6f};
    // The same colour as the start with zero alpha, so the puff thins out without changing tint.
    b.colorEnd = {0.94f, 0.95f, 0.98f, 0};
    return b;
}

// Distances and speeds are fractions of the screen, so the burst looks alike at any resolution.
// Side is -1 for the left edge and +1 for the right; its sign is flipped in the velocity. At width
// 1080, side -1 gives 972 pixels a second to the right, and +1 the same to the left.
ParticleBurst Confetti(float screenWidth, float screenHeight, float side) {
    const float h = screenHeight;
    ParticleBurst b;
    b.count = 80;
    b.space = ParticleSpace::Screen;
    b.shape = ParticleShape::Rectangle;
    b.positionSpread = {0.02f * screenWidth, 0.02f * h, 0};
    // Up and in, a fan of them, slowed by the air into a flutter down.
    b.velocity = {-side * 0.9f * screenWidth, 2.3f * h, 0};
    b.velocitySpread = {0.5f * screenWidth, 0.6f * h, 0};
    b.gravity = {0, -0.6f * h, 0};
    b.drag = 2.2f;
    b.lifetimeMin = 2.6f;
    b.lifetimeMax = 3.8f;
    // Start and end match, so pieces keep their size and leave by fading. A height of 1920 gives
    // about 42 pixels before jitter.
    b.sizeStart = b.sizeEnd = 0.022f * h;
    b.sizeJitter = 0.3f;
    b.aspect = 0.55f;
    b.palette = {Color{0.98f, 0.26f, 0.36f}, Color{1, 0.78f, 0.16f},     Color{0.22f, 0.74f, 0.98f},
                 Color{0.36f, 0.86f, 0.42f}, Color{0.72f, 0.45f, 0.98f}, Color{1, 0.55f, 0.2f}};
    b.paletteSize = 6;
    b.colorEnd = {1, 1, 1, 0};
    b.fadeStart = 0.75f;
    b.spin = 420;
    b.flutterHz = 2.2f;
    return b;
}

}  // namespace Game
