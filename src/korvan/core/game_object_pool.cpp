// Pool bookkeeping: building, handing out and taking back.
#include "korvan/core/game_object_pool.h"

#include <algorithm>
#include <utility>

#include "platform/log/log.h"
#include "platform/resources/instantiate.h"

namespace Korvan::Core {

using Platform::GameObject;

// Recycles clones of one template through a vector used as a stack: Take pops or builds an
// inactive object, the two Get methods activate it, and ReleaseGameObject deactivates it and
// pushes it back. Objects handed out are not tracked, so one returns only when its holder releases
// it. nCapacity only reserves room and sets no upper limit; a negative value counts as 0.
GameObjectPool::GameObjectPool(Platform::Template prefab, int nInstance, int nCapacity)
    : prefab(std::move(prefab)) {
    pooledObjects.reserve(static_cast<std::size_t>(std::max(nCapacity, 0)));
    Warm(nInstance);
}

void GameObjectPool::Warm(int nInstance) {
    Platform::InstantiateOptions inactive;
    inactive.active = false;
    for (int i = 0; i < nInstance; ++i) {
        if (GameObject* clone = Platform::Instantiate(prefab, inactive))
            pooledObjects.emplace_back(clone);
    }
    // Starting from an empty pool with nInstance 3, the third clone is popped, activated and
    // pushed back, leaving three. A null from a failed build passes through both calls without
    // effect.
    ReleaseGameObject(GetGameObject());
}

GameObject* GameObjectPool::Take() {
    while (!pooledObjects.empty()) {
        GameObject* pooled = pooledObjects.back().get();
        // The entry leaves the pool before it is checked, so dead ones are dropped as they are met
        // and the loop must end.
        pooledObjects.pop_back();
        if (pooled && !pooled->destroyPending()) return pooled;
    }
    Platform::InstantiateOptions inactive;
    inactive.active = false;
    return Platform::Instantiate(prefab, inactive);
}

GameObject* GameObjectPool::GetGameObject() {
    GameObject* go = Take();
    if (go) go->SetActive(true);
    return go;
}

Platform::Transform* GameObjectPool::GetTransform(Platform::Vector3 pos, Platform::Quaternion rot) {
    GameObject* go = Take();
    if (!go) return nullptr;
    go->transform()->SetPositionAndRotation(pos, rot);
    go->SetActive(true);
    return go->transform();
}

void GameObjectPool::ReleaseGameObject(GameObject* view) {
    if (!view) return;
    // A second entry would let Take hand the same object to two holders. The search is linear in
    // the pool's size.
    if (std::find(pooledObjects.begin(), pooledObjects.end(), view) != pooledObjects.end()) {
        Platform::Log::Warning("GameObjectPool: '{0}' released twice; kept once", view->name());
        return;
    }
    view->SetActive(false);
    pooledObjects.emplace_back(view);
}

}  // namespace Korvan::Core
