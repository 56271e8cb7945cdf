// Instantiate: a fresh object tree from a template, at a pose, under a parent, or inactive.
//
// The new objects' Awake runs before Instantiate returns (by execution order, then creation
// order), unless the tree is inactive: then each script wakes when its object is first
// activated. Called while a scene is being built, the tree wakes with the rest of the scene.
// The tree goes into the parent's scene, or the active one.
//
//   GameObject* car = Instantiate(carTemplate, {0, 0, -10}, Quaternion::identity());
//   GameObject* panel = Instantiate(panelTemplate, canvas->transform());
//   GameObject* pooled = Instantiate(carTemplate, InstantiateOptions{.active = false});
#pragma once

#include <optional>

#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/resources/template.h"

namespace Platform {

class GameObject;
class Transform;

struct InstantiateOptions {
    // World pose; what the recipe gave where left out.
    std::optional<Vector3> position;
    std::optional<Quaternion> rotation;
    Transform* parent = nullptr;
    // With a parent and no pose: keep the recipe's pose as the world pose (true) or as the
    // local pose under the parent (false).
    bool worldPositionStays = false;
    // False builds the tree with its root switched off.
    bool active = true;
};

// Null, with an error, for an empty template or a recipe that made nothing.
GameObject* Instantiate(const Template& tpl, const InstantiateOptions& options = {});
GameObject* Instantiate(const Template& tpl, Vector3 position, Quaternion rotation);
GameObject* Instantiate(const Template& tpl, Transform* parent, bool worldPositionStays = false);
GameObject* Instantiate(const Template& tpl, Vector3 position, Quaternion rotation,
                        Transform* parent);

}  // namespace Platform
