// CoroutineSystem: runs routines as entities. Each routine gets an entity that lives as long
// as the routine runs; destroying the entity earlier stops it.
//
//   Entity wave = Get<CoroutineSystem>().StartCoroutine(SpawnWave(this));
//
// Timing: the routine's first step runs on the second Update after StartCoroutine (the first
// hands it over), then one step per Update. On the Update in which it ends, its entity is
// destroyed (at the end of that Update's iteration).
#pragma once

#include "korvan/ecs/entity.h"
#include "korvan/ecs/system_base.h"
#include "platform/routine/enumerator.h"

namespace Korvan::Misc {

class CoroutineSystem : public Ecs::SystemBase {
public:
    Ecs::Entity StartCoroutine(Platform::Enumerator enumerator);
    // Yields `enumerator` as a nested routine, then destroys `entity`.
    static Platform::Enumerator RunAndDestroy(Ecs::Entity entity, Platform::Enumerator enumerator);

    // One step of every running routine; an ended one loses its CoroutineComp.
    void Update();
};

}  // namespace Korvan::Misc
