// A popup reveals itself as its entity is made.
#include "korvan/ui/popup_serialized.h"

namespace Korvan::UI {

PopupAnimationComp PopupAnimationSerialized::GetComponent() {
    if (component.animator && !component.revealAnimation.empty())
        component.animator->Play(component.revealAnimation, 0, 0);
    return component;
}

}  // namespace Korvan::UI
