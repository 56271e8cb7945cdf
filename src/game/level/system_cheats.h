// The cheat registry sees a new system only through its base class, which carries no members
// of its own. This table knows the real types of the systems that mark members for cheats, so
// the level controller can register them as what they are.
//
//   RegisterCheatSystem<LevelEndDetectionSystem>();     // once, at program start
//   Platform::ReflectedObject seen = ReflectSystem(system);
#pragma once

#include <typeindex>

#include "korvan/ecs/system_base.h"
#include "platform/reflect/reflect.h"

namespace Game {

namespace Detail {
using SystemReflector = Platform::ReflectedObject (*)(Korvan::Ecs::SystemBase&);
void AddSystemReflector(std::type_index type, SystemReflector reflector);
}  // namespace Detail

// T is described by a KORVAN_REFLECT block; registering twice changes nothing.
template <class T>
void RegisterCheatSystem() {
    Detail::AddSystemReflector(typeid(T), [](Korvan::Ecs::SystemBase& system) {
        return Platform::Reflect(static_cast<T&>(system));
    });
}

// The system as its registered type describes it; unreflected (type null) otherwise.
Platform::ReflectedObject ReflectSystem(Korvan::Ecs::SystemBase& system);

}  // namespace Game
