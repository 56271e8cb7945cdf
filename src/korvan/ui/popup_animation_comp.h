// PopupAnimationComp: the animator states a popup reveals and hides itself with.
//
//   PopupAnimationComp looks{animator, "Reveal", "Hide"};   // played on opening and closing
#pragma once

#include <string>

#include "platform/anim/animator.h"
#include "platform/object/ref.h"

namespace Korvan::UI {

struct PopupAnimationComp {
    Platform::Ref<Platform::Animator> animator;
    // Either may be empty: nothing plays, and closing destroys the popup at once.
    std::string revealAnimation;
    std::string hideAnimation;
};

}  // namespace Korvan::UI
