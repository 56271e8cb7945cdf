// GameObjectPool: reusable scene objects built from one template, handed out active and taken
// back inactive, last in first out.
//
//   GameObjectPool sparks(kSparkTemplate, 4, 16);
//   Transform* t = sparks.GetTransform(hitPoint, Quaternion::identity());
//   ...
//   sparks.ReleaseGameObject(t->gameObject());
#pragma once

#include <vector>

#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"
#include "platform/resources/template.h"

namespace Korvan::Core {

class GameObjectPool {
public:
    Platform::Template prefab;
    // Inactive objects ready for reuse; the last one goes out first. Objects destroyed while
    // pooled (a scene unload) read as null and are skipped.
    std::vector<Platform::Ref<Platform::GameObject>> pooledObjects;

    GameObjectPool(Platform::Template prefab, int nInstance, int nCapacity);

    // Builds nInstance inactive objects, then hands one out and takes it back so that it has
    // woken once (with nInstance 0 that one is the pool's first object).
    void Warm(int nInstance);

    // The last pooled object, or a new one from the template; active.
    Platform::GameObject* GetGameObject();
    // Like GetGameObject, with the world pose set before the object wakes.
    Platform::Transform* GetTransform(Platform::Vector3 pos, Platform::Quaternion rot);
    // Deactivates the object and pools it. Null and objects already pooled are ignored.
    void ReleaseGameObject(Platform::GameObject* view);

private:
    // An inactive object: pooled or newly built.
    Platform::GameObject* Take();
};

}  // namespace Korvan::Core
