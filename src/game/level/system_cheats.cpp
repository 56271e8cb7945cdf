// The table of systems known to the cheat registry by their real types.
#include "game/level/system_cheats.h"

#include <unordered_map>

namespace Game {
namespace {

std::unordered_map<std::type_index, Detail::SystemReflector>& Reflectors() {
    static std::unordered_map<std::type_index, Detail::SystemReflector> table;
    return table;
}

}  // namespace

void Detail::AddSystemReflector(std::type_index type, SystemReflector reflector) {
    Reflectors().try_emplace(type, reflector);
}

Platform::ReflectedObject ReflectSystem(Korvan::Ecs::SystemBase& system) {
    auto found = Reflectors().find(typeid(system));
    if (found == Reflectors().end()) return {&system, nullptr};
    return found->second(system);
}

}  // namespace Game
