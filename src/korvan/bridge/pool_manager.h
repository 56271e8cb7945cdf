// PoolManager: the scene's registry of entity pools, one per template. It lives on an object of
// the active scene, so every scene starts with fresh, empty pools.
//
//   GameObjectEntityPool* pool = PoolManager::GetPool(hitEffectTemplate);   // one per template
#pragma once

#include <memory>
#include <unordered_map>

#include "korvan/bridge/game_object_entity_pool.h"
#include "platform/object/ref.h"
#include "platform/object/script.h"
#include "platform/resources/template.h"

namespace Korvan::Bridge {

class PoolManager : public Platform::Script {
public:
    // Template id to its pool.
    std::unordered_map<int, std::unique_ptr<GameObjectEntityPool>> poolMap;

    static inline Platform::Ref<PoolManager> instance;

    // The current registry; made on first use, on a new object "PoolManager", when there is
    // none or its object is gone.
    static PoolManager* Instance();
    static GameObjectEntityPool* GetPool(const Platform::Template& prefab);

protected:
    void OnDestroy() override;
};

}  // namespace Korvan::Bridge
