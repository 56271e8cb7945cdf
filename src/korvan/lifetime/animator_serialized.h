// AnimatorSerialized: gives the bound entity its object's animator.
//
//   go->AddScript<Bridge::GameObjectEntity>();
//   go->AddScript<AnimatorSerialized>();      // the entity gets the object's animator
#pragma once

#include "korvan/bridge/serialized_component.h"
#include "korvan/lifetime/animator_comp.h"

namespace Korvan::Misc {

class AnimatorSerialized : public Bridge::SerializedComponent<AnimatorComp> {
public:
    // Left empty, the animator is the first one on the object or its children (inactive ones
    // included).
    AnimatorComp GetComponent() override;
};

}  // namespace Korvan::Misc
