// Entity texts and liveness.
#include "korvan/ecs/entity.h"

#include <fmt/format.h>

#include "korvan/ecs/world.h"

namespace Korvan::Ecs {

// Forwards liveness and destruction to the world the handle points to and formats the handle as
// text; a handle without a world counts as dead.
bool Entity::IsAlive() const {
    return world != nullptr && world->IsEntityAlive(id);
}

std::string Entity::ToString() const {
    if (world != nullptr) return fmt::format("Entity {},{}", id.idx, id.generationId);
    // Without a world, only the id tells the two apart.
    return IsNull() ? "Entity.Null" : "Entity - Undefined";
}

void Entity::Destroy() const {
    KORVAN_ASSERT(world != nullptr, "Entity::Destroy on a handle without a world");
    if (world != nullptr) world->DestroyEntity(id);
}

}  // namespace Korvan::Ecs
