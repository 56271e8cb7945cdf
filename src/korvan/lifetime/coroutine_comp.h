// CoroutineComp: a routine run as an entity, one step per CoroutineSystem.Update.
//
//   Ecs::Entity wave = Get<CoroutineSystem>().StartCoroutine(SpawnWave());   // carries this record
#pragma once

#include <memory>

#include "korvan/core/routine.h"

namespace Korvan::Misc {

struct CoroutineComp {
    // Shared so the record stays copyable; the entity's row is its only owner.
    std::shared_ptr<Core::Routine> routine;
};

}  // namespace Korvan::Misc
