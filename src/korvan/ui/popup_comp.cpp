// The popup stack's pool hooks.
#include "korvan/ui/popup_comp.h"

#include "korvan/ecs/component_pool.h"

namespace Korvan::UI {

// Keeps the popup stack in one shared counter, changed by the pool hooks. Assign overwrites any
// popupIdx in the incoming value with the count so far, then raises the count; Reset lowers it.
void PopupComp::Init() {
    popupCounter = 0;
    Ecs::ComponentPool<PopupComp>::Reset = &PopupComp::Reset;
    Ecs::ComponentPool<PopupComp>::Assign = &PopupComp::Assign;
}

void PopupComp::Assign(PopupComp& comp, const PopupComp& value) {
    comp = value;
    // With two popups counted and the default start of 10, the third gets order 12.
    if (comp.canvas) comp.canvas->SetSortingOrder(popupCounter + popupStartingSortingOrder);
    comp.popupIdx = popupCounter;
    ++popupCounter;
}

void PopupComp::Reset(PopupComp& comp) {
    --popupCounter;
    comp = PopupComp{};
}

}  // namespace Korvan::UI
