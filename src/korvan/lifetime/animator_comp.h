// AnimatorComp: the object's animator, for systems that play its states.
//
//   if (Platform::Animator* animator = entity.GetComponent<AnimatorComp>().animator.get())
//       animator->Play("Open");
#pragma once

#include "platform/anim/animator.h"
#include "platform/object/ref.h"

namespace Korvan::Misc {

struct AnimatorComp {
    Platform::Ref<Platform::Animator> animator;
};

}  // namespace Korvan::Misc
