// The game's particle bursts: sparks where two cars meet, a puff where a car leaves the road,
// confetti over the completion screen.
#pragma once

#include "platform/particles/particle_burst.h"

namespace Game {

// Sparks flying from the point of a bump, and the brief flash under them.
Platform::ParticleBurst Sparks();
Platform::ParticleBurst SparkFlash();
// A soft cloud behind a car driving off the top of the road.
Platform::ParticleBurst Puff();
// Confetti shot up from one bottom corner of a screen of this size (side -1 left, +1 right).
Platform::ParticleBurst Confetti(float screenWidth, float screenHeight, float side);

}  // namespace Game
