// Taking objects out of a pool and putting them back.
#include "korvan/bridge/game_object_entity_pool.h"

#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/resources/instantiate.h"

namespace Korvan::Bridge {

// Views move between their users and availableViews, a stack of released ones: GetGameObject pops
// from its back and clones the template when nothing usable is left, and ReleaseView pushes onto
// its back. views_ separately keeps a reference to each clone handed out, released or still in
// use, so the destructor can reach those that are not on the stack.
GameObjectEntityPool::GameObjectEntityPool(Platform::Template prefab) : prefab(std::move(prefab)) {
    availableViews.reserve(kAvailableViewsCapacity);
}

GameObjectEntityPool::~GameObjectEntityPool() {
    for (const auto& view : views_)
        if (view && view->pool == this) view->pool = nullptr;
}

GameObjectEntity* GameObjectEntityPool::GetGameObject(bool& newInstance) {
    while (!availableViews.empty()) {
        GameObjectEntity* view = availableViews.back().get();
        // Popping before the checks drops an unusable entry for good. With A, B and a destroyed C
        // on the stack, C is discarded and B is returned.
        availableViews.pop_back();
        if (view == nullptr || !view->alive() || view->destroyPending()) continue;
        view->pool = this;
        newInstance = false;
        return view;
    }

    Platform::InstantiateOptions options;
    options.active = false;
    Platform::GameObject* clone = Platform::Instantiate(prefab, options);
    if (clone == nullptr) return nullptr;
    auto* view = clone->GetScript<GameObjectEntity>();
    if (view == nullptr) {
        Platform::Log::Error("Pooled template \"{}\" has no GameObjectEntity on its root",
                             prefab.name());
        Platform::Object::Destroy(clone);
        return nullptr;
    }
    view->pool = this;
    views_.emplace_back(view);
    newInstance = true;
    return view;
}

void GameObjectEntityPool::ReleaseView(GameObjectEntity* view) {
    // Cleared before the switch-off, so code that SetActive runs already finds no entity here.
    view->entity = Ecs::Entity::Null;
    view->gameObject()->SetActive(false);
    availableViews.emplace_back(view);
}

}  // namespace Korvan::Bridge
