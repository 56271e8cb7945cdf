// ParticleEmitter: a scene script that lets one burst go where its object stands, in the first
// frame after it wakes (so the object has its place by then). A template of a short-lived
// effect carries one:
//
//   go->AddScript<ParticleEmitter>()->burst = Sparks();
#pragma once

#include "platform/object/script.h"
#include "platform/particles/particle_burst.h"

namespace Platform {

class ParticleEmitter : public Script {
public:
    ParticleBurst burst;

protected:
    void Start() override;
};

}  // namespace Platform
