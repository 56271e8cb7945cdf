// The bridge's registration.
#include "korvan/bridge/bridge_module.h"

#include "korvan/bridge/game_object_entity_comp.h"
#include "korvan/bridge/transform_comp.h"
#include "korvan/ecs/component_id_manager.h"

namespace Korvan::Bridge {

void RegisterComponents() {
    Ecs::ComponentIdManager::Register<TransformComp>();
    Ecs::ComponentIdManager::Register<GameObjectEntityComp>();
    // With the registration: nothing else links the hook's own file in.
    GameObjectEntityComp::Init();
}

}  // namespace Korvan::Bridge
