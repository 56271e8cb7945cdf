// The per-scene pool registry.
#include "korvan/bridge/pool_manager.h"

#include "platform/object/game_object.h"

namespace Korvan::Bridge {

PoolManager* PoolManager::Instance() {
    PoolManager* current = instance.get();
    if (current == nullptr || !current->alive()) {
        current = Platform::GameObject::Create("PoolManager")->AddScript<PoolManager>();
        instance = current;
    }
    return current;
}

GameObjectEntityPool* PoolManager::GetPool(const Platform::Template& prefab) {
    auto& pools = Instance()->poolMap;
    auto found = pools.find(prefab.id());
    if (found != pools.end()) return found->second.get();
    auto pool = std::make_unique<GameObjectEntityPool>(prefab);
    GameObjectEntityPool* raw = pool.get();
    pools.emplace(prefab.id(), std::move(pool));
    return raw;
}

void PoolManager::OnDestroy() {
    // The pools' objects go with the scene; whatever outlives it stops pointing here.
    poolMap.clear();
}

}  // namespace Korvan::Bridge
