// StartCoroutine from any system: the routine runs on the level's CoroutineSystem.
//
//   Entity routine = StartCoroutine(*this, BlinkCar(car));   // inside a system's method
#pragma once

#include <utility>

#include "korvan/ecs/system_base.h"
#include "korvan/lifetime/coroutine_system.h"

namespace Korvan::Misc {

inline Ecs::Entity StartCoroutine(const Ecs::SystemBase& systemBase,
                                  Platform::Enumerator enumerator) {
    return systemBase.Get<CoroutineSystem>().StartCoroutine(std::move(enumerator));
}

}  // namespace Korvan::Misc
