// DetachAndFollowParentSerialized: at binding, takes its object out of the parent's hierarchy
// (keeping the world pose) and records the pose relative to that parent for ParentSystem.
//
//   smoke->AddScript<Bridge::GameObjectEntity>();
//   smoke->AddScript<DetachAndFollowParentSerialized>();   // follows the car from outside it
#pragma once

#include "korvan/bridge/serialized_component.h"
#include "korvan/lifetime/detach_and_follow_parent_comp.h"

namespace Korvan::Misc {

class DetachAndFollowParentSerialized
    : public Bridge::SerializedComponent<DetachAndFollowParentComp> {
public:
    // The edited destroyIfParentIsNull and destroyDelayTimer, with the parent, local position
    // and local rotation of this moment; the object is detached afterwards.
    DetachAndFollowParentComp GetComponent() override;
};

}  // namespace Korvan::Misc
