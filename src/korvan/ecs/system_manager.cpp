// System registration.
#include "korvan/ecs/system_manager.h"

#include "korvan/ecs/system_base.h"
#include "platform/log/assert.h"

namespace Korvan::Ecs {

SystemManager::SystemManager(World& world) : world(&world) {}

// Defined here, where system_base.h makes SystemBase complete, as destroying the map's unique_ptrs
// requires.
SystemManager::~SystemManager() = default;

void SystemManager::Add(std::unique_ptr<SystemBase> system, TypeKey type) {
    // A handler must not call Get for this same type: it is not in systems yet, so another
    // instance would be created.
    if (onNewSystem.Count() > 0) onNewSystem.Invoke(*system);
    KORVAN_ASSERT(systems.find(type) == systems.end(),
                  "a system of this type is already registered");
    systems.emplace(type, std::move(system));
}

}  // namespace Korvan::Ecs
