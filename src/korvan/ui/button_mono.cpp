// The polled button flag.
#include "korvan/ui/button_mono.h"

namespace Korvan::UI {

// A click on any listed button sets one shared flag; the handler captures this, so OnDestroy
// clears the subscriptions.
void ButtonMono::Awake() {
    subscriptions_.Subscribe(buttons, [this] { clicked = true; });
}

void ButtonMono::SetInputActive(bool active) {
    for (const auto& button : buttons) {
        if (button) button->SetInteractable(active);
    }
    if (!active) clicked = false;
}

}  // namespace Korvan::UI
