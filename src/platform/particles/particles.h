// Particles: every live particle of the program in one pool, moved once per frame by the engine
// (after LateUpdate, by the frame's deltaTime) and drawn by the renderer. The pool grows only
// when a burst finds it full and is never given back, so a game that keeps bursting allocates
// nothing once it is warm; a dead particle's slot is the next one's.
//
//   Particles::Emit(sparks, hitPoint);           // a ParticleBurst (particle_burst.h)
//   Particles::Update(Time::deltaTime());        // the engine's frame
//   Particles::BuildDrawList(ParticleSpace::World, instances);   // the renderer
//
// Particle randomness has a generator of its own, so bursts never move the game's seeded
// random numbers.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/particles/particle_burst.h"

namespace Platform {

// One particle as the renderer draws it.
struct ParticleInstance {
    float position[3];
    float size;
    float color[4];
    float angle;  // radians
    float aspect;
    float shape;  // 0 disc, 1 rectangle
};

class Particles {
public:
    static constexpr int kStartCapacity = 4096;

    static void Emit(const ParticleBurst& burst, Vector3 at);
    static void Update(float deltaSeconds);
    // The live particles of one space, appended to `out` (cleared first).
    static void BuildDrawList(ParticleSpace space, std::vector<ParticleInstance>& out);

    static int liveCount();
    static int liveCount(ParticleSpace space);
    // Slots in the pool, live or free.
    static int capacity();
    // Drops every particle; the pool keeps its slots (ProgramState::ResetEngine).
    static void Clear();
};

}  // namespace Platform
