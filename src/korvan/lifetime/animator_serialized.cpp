// Finding the animator when none was set.
#include "korvan/lifetime/animator_serialized.h"

namespace Korvan::Misc {

AnimatorComp AnimatorSerialized::GetComponent() {
    if (!component.animator)
        component.animator = gameObject()->GetScriptInChildren<Platform::Animator>(true);
    return component;
}

}  // namespace Korvan::Misc
