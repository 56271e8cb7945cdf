// Scene queries over the live objects.
#include "platform/scene/scene.h"

#include "platform/object/game_object.h"
#include "platform/object/object_registry.h"
#include "platform/scene/scene_manager.h"

namespace Platform {

// The kept scene counts as loaded at all times. Any other handle must be non-zero and match the
// active one, so a Scene saved before a load reads false after it.
bool Scene::isLoaded() const {
    return handle_ == SceneManager::kKeptSceneHandle ||
           (handle_ != 0 && handle_ == SceneManager::GetActiveScene().handle());
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    for (std::size_t i = 0; i < ObjectRegistry::gameObjectSlots(); ++i) {
        GameObject* go = ObjectRegistry::GameObjectAt(i);
        // Slots can be empty or hold dead objects, so both are ruled out before transform() is
        // touched.
        if (go && go->alive() && !go->transform()->parent() && go->sceneHandle_ == handle_) {
            roots.push_back(go);
        }
    }
    return roots;
}

int Scene::rootCount() const {
    return static_cast<int>(GetRootGameObjects().size());
}

}  // namespace Platform
