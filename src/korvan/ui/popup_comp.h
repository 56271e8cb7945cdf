// PopupComp: a UI entity stacked in creation order. Each new popup draws above the earlier ones
// and only the topmost one is active (UIStateComp state 0), taking input.
//
// The stack is kept by the component pool's hooks: writing a popup into a new slot gives it
// the next place, removing it (its entity destroyed) frees one.
//
//   // A popup's entity carries PopupComp and UIStateComp; it stacks above the earlier ones:
//   Ecs::Entity settings = Bridge::GameObjectEntityCreation::Instantiate(world, settingsPopup);
//   bool topmost = settings.GetComponent<UIStateComp>().state == UIStateComp::ACTIVE_STATE;
#pragma once

#include "korvan/ui/button_mono.h"
#include "platform/object/ref.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic_raycaster.h"

namespace Korvan::UI {

struct PopupComp {
    // Popup components alive.
    static inline int popupCounter = 0;
    // The sorting order of the first popup; each later one draws one above.
    static inline int popupStartingSortingOrder = 10;

    Platform::Ref<Platform::Canvas> canvas;
    // Switched off while the popup is covered or closing.
    Platform::Ref<Platform::GraphicRaycaster> graphicRaycaster;
    // May be null: such a popup never closes by itself.
    Platform::Ref<ButtonMono> closeButton;
    // Place in the stack, 0 for the first.
    int popupIdx = 0;

    bool IsTopmost() const { return popupCounter == popupIdx + 1; }

    // Once per boot, from RegisterPopupComponents: the counter back to 0, the pool hooks installed.
    static void Init();
    // The pool hooks.
    static void Assign(PopupComp& comp, const PopupComp& value);
    static void Reset(PopupComp& comp);
};

}  // namespace Korvan::UI
