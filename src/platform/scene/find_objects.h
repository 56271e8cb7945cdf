// Finding scripts by type among the objects of the loaded scenes (kept objects included), in
// creation order. Inactive objects only with includeInactive. A linear walk: cache the result.
//
//   if (auto* settings = FindObjectOfType<LevelSettingsMono>()) Apply(settings->levelSettings);
//   for (Button* button : FindObjectsOfType<Button>(true)) button->SetInteractable(false);
#pragma once

#include <vector>

#include "platform/object/game_object.h"
#include "platform/object/object_registry.h"

namespace Platform {

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    for (std::size_t i = 0; i < ObjectRegistry::gameObjectSlots(); ++i) {
        GameObject* go = ObjectRegistry::GameObjectAt(i);
        if (!go || !go->alive() || (!includeInactive && !go->activeInHierarchy())) continue;
        if (T* found = go->GetScript<T>()) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> found;
    std::vector<T*> onOne;
    for (std::size_t i = 0; i < ObjectRegistry::gameObjectSlots(); ++i) {
        GameObject* go = ObjectRegistry::GameObjectAt(i);
        if (!go || !go->alive() || (!includeInactive && !go->activeInHierarchy())) continue;
        go->GetScripts(onOne);
        found.insert(found.end(), onOne.begin(), onOne.end());
    }
    return found;
}

}  // namespace Platform
