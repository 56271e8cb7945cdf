// Recording the parent pose and detaching.
#include "korvan/lifetime/detach_and_follow_parent_serialized.h"

namespace Korvan::Misc {

DetachAndFollowParentComp DetachAndFollowParentSerialized::GetComponent() {
    Platform::Transform* t = transform();
    component.parentTransform = t->parent();
    component.localPos = t->localPosition();
    component.localRot = t->localRotation();
    t->SetParent(nullptr, true);
    return component;
}

}  // namespace Korvan::Misc
