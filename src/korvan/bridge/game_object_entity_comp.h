// GameObjectEntityComp: a bound entity's way back to its GameObjectEntity script. When the
// component leaves the entity (removal or destruction), its reset hook ends the scene object
// too, or hands a pooled one back to its pool.
//
//   GameObjectEntity* script = entity.GetComponent<GameObjectEntityComp>().gameObjectEntity.get();
//   entity.Destroy();                         // the scene object goes too (or back to its pool)
#pragma once

#include "korvan/bridge/game_object_entity.h"
#include "platform/object/ref.h"

namespace Korvan::Bridge {

struct GameObjectEntityComp {
    // Weak: reads null once the script is gone.
    Platform::Ref<GameObjectEntity> gameObjectEntity;

    // Program-start hook: installs Reset on the component's pool type.
    static void Init();
    static void Reset(GameObjectEntityComp& comp);
};

}  // namespace Korvan::Bridge
