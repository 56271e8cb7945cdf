// The release of a bound scene object when its entity ends.
#include "korvan/bridge/game_object_entity_comp.h"

#include "korvan/bridge/game_object_entity_pool.h"
#include "korvan/ecs/component_pool.h"

namespace Korvan::Bridge {

void GameObjectEntityComp::Init() {
    Ecs::ComponentPool<GameObjectEntityComp>::Reset = &GameObjectEntityComp::Reset;
}

void GameObjectEntityComp::Reset(GameObjectEntityComp& comp) {
    GameObjectEntity* script = comp.gameObjectEntity.get();
    comp.gameObjectEntity.reset();
    // A script already being destroyed is the reason the entity ends: its object is going.
    if (script == nullptr || !script->alive()) return;
    script->entity = Ecs::Entity::Null;
    if (script->pool != nullptr)
        script->pool->ReleaseView(script);
    else
        Platform::Object::Destroy(script->gameObject());
}

}  // namespace Korvan::Bridge
