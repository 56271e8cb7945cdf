// Instantiate: the recipe inside an Awake batch, then pose and parent.
#include "platform/resources/instantiate.h"

#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/object/object_registry.h"

namespace Platform {

GameObject* Instantiate(const Template& tpl, const InstantiateOptions& options) {
    if (!tpl.valid()) {
        Log::Error("Can't instantiate '{0}': the template has no recipe", tpl.name());
        return nullptr;
    }
    // The batch closes after the pose is set, so Awake sees the tree where it will be.
    ObjectRegistry::AwakeBatch batch;
    GameObject* root = tpl.Build();
    if (!root) {
        Log::Error("Can't instantiate '{0}': its recipe made no object", tpl.name());
        return nullptr;
    }
    root->ShrinkToFit();
    if (!options.active) root->SetActive(false);
    Transform* t = root->transform();
    if (options.parent) t->SetParent(options.parent, options.worldPositionStays);
    if (options.position || options.rotation) {
        t->SetPositionAndRotation(options.position.value_or(t->position()),
                                  options.rotation.value_or(t->rotation()));
    }
    return root;
}

GameObject* Instantiate(const Template& tpl, Vector3 position, Quaternion rotation) {
    InstantiateOptions options;
    options.position = position;
    options.rotation = rotation;
    return Instantiate(tpl, options);
}

GameObject* Instantiate(const Template& tpl, Transform* parent, bool worldPositionStays) {
    InstantiateOptions options;
    options.parent = parent;
    options.worldPositionStays = worldPositionStays;
    return Instantiate(tpl, options);
}

GameObject* Instantiate(const Template& tpl, Vector3 position, Quaternion rotation,
                        Transform* parent) {
    InstantiateOptions options;
    options.position = position;
    options.rotation = rotation;
    options.parent = parent;
    return Instantiate(tpl, options);
}

}  // namespace Platform
