// Lookups between entities and scene objects: the transform and object of a bound entity, the
// entity of a scene object or of one of its descendants.
//
//   Platform::Transform* t = GetTransform(car);          // null when the entity has no object
//   if (Platform::Transform* t = FindTransform(maybeGone)) ...   // any entity, even a gone one
//   Ecs::Entity hit = KorGetEntity(collider);            // the entity of what was touched
#pragma once

#include <span>
#include <vector>

#include "korvan/bridge/game_object_entity.h"
#include "korvan/ecs/entity.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/physics/collider.h"
#include "platform/physics/collider_2d.h"

namespace Korvan::Bridge {

// The entity must be alive and bound (have TransformComp / GameObjectEntityComp).
Platform::Transform* GetTransform(Ecs::Entity entity);
// Null for an entity that is gone, was never bound, or has no world.
Platform::Transform* FindTransform(Ecs::Entity entity);
// Null when the entity's GameObjectEntity script is gone.
Platform::GameObject* GetGameObject(Ecs::Entity entity);

// The entity of the nearest GameObjectEntity on the collider's (or script's) object or its
// ancestors; Null when there is none.
Ecs::Entity KorGetEntity(const Platform::Collider* collider);
Ecs::Entity KorGetEntity(const Platform::Collider2D* collider);
Ecs::Entity KorGetEntity(const Platform::Script* script);

// Each script's entity, in order.
std::vector<Ecs::Entity> KorToEntityArray(std::span<GameObjectEntity* const> gameObjectEntities);

}  // namespace Korvan::Bridge
