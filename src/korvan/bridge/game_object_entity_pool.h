// GameObjectEntityPool: switched-off bound objects of one template, kept for reuse. The last
// one released is the first one reused.
//
//   bool fresh = false;
//   GameObjectEntity* view = PoolManager::GetPool(hitTemplate)->GetGameObject(fresh);
//   // ... bound and used; destroying its entity hands the view back (ReleaseView)
#pragma once

#include <vector>

#include "korvan/bridge/game_object_entity.h"
#include "platform/object/ref.h"
#include "platform/resources/template.h"

namespace Korvan::Bridge {

class GameObjectEntityPool {
public:
    static constexpr int kAvailableViewsCapacity = 32;

    explicit GameObjectEntityPool(Platform::Template prefab);
    // Objects it made outlive it only when kept across a scene change; they then end as
    // ordinary objects do.
    ~GameObjectEntityPool();
    GameObjectEntityPool(const GameObjectEntityPool&) = delete;
    GameObjectEntityPool& operator=(const GameObjectEntityPool&) = delete;

    // A released object (switched off, as it was released) or a new clone, built switched off
    // so that it wakes and registers when it is switched on. Null, with an error, when the
    // template's root has no GameObjectEntity.
    GameObjectEntity* GetGameObject(bool& newInstance);
    // Takes back an object whose entity ended: switched off, kept with its authoring scripts.
    void ReleaseView(GameObjectEntity* view);

    Platform::Template prefab;
    // Entries whose object was destroyed meanwhile read null and are skipped.
    std::vector<Platform::Ref<GameObjectEntity>> availableViews;

private:
    // Every object this pool made, to clear their pool field when the pool goes first.
    std::vector<Platform::Ref<GameObjectEntity>> views_;
};

}  // namespace Korvan::Bridge
