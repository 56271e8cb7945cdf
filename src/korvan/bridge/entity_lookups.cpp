// Entity to scene object and back.
#include "korvan/bridge/entity_lookups.h"

#include "korvan/bridge/game_object_entity_comp.h"
#include "korvan/bridge/transform_comp.h"
#include "korvan/ecs/world.h"

namespace Korvan::Bridge {

Platform::Transform* GetTransform(Ecs::Entity entity) {
    return entity.GetComponent<TransformComp>().transform;
}

Platform::Transform* FindTransform(Ecs::Entity entity) {
    if (!entity.IsAlive() || !entity.HasComponent<TransformComp>()) return nullptr;
    return entity.GetComponent<TransformComp>().transform;
}

Platform::GameObject* GetGameObject(Ecs::Entity entity) {
    GameObjectEntity* script = entity.GetComponent<GameObjectEntityComp>().gameObjectEntity.get();
    return script != nullptr ? script->gameObject() : nullptr;
}

// The collider overloads end up here, so null is handled once, before the first dereference. A
// GameObjectEntity that is found but not bound holds Null, so callers get Null in that case too.
Ecs::Entity KorGetEntity(const Platform::Script* script) {
    if (script == nullptr) return Ecs::Entity::Null;
    const auto* goe = script->gameObject()->GetScriptInParent<GameObjectEntity>(true);
    return goe != nullptr ? goe->entity : Ecs::Entity::Null;
}

Ecs::Entity KorGetEntity(const Platform::Collider* collider) {
    // The cast selects the Script overload; without it this call would pick itself and recurse
    // without end.
    return KorGetEntity(static_cast<const Platform::Script*>(collider));
}

Ecs::Entity KorGetEntity(const Platform::Collider2D* collider) {
    return KorGetEntity(static_cast<const Platform::Script*>(collider));
}

// Takes no null pointers, since each one is dereferenced. Unbound scripts contribute Null, so
// result index i still matches input index i.
std::vector<Ecs::Entity> KorToEntityArray(std::span<GameObjectEntity* const> gameObjectEntities) {
    std::vector<Ecs::Entity> entities;
    entities.reserve(gameObjectEntities.size());
    for (const GameObjectEntity* goe : gameObjectEntities) entities.push_back(goe->entity);
    return entities;
}

}  // namespace Korvan::Bridge
