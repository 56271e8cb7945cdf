// One burst at the object's position.
#include "platform/particles/particle_emitter.h"

#include "platform/object/transform.h"
#include "platform/particles/particles.h"

namespace Platform {

void ParticleEmitter::Start() {
    Particles::Emit(burst, transform()->position());
}

}  // namespace Platform
