// Program-wide set-up of the UI module's popups and selection groups.
//
//   RegisterPopupComponents();                // from UI::RegisterComponents, in its place
#pragma once

namespace Korvan::UI {

// Registers PopupComp, PopupAnimationComp and SelectionGroupComp, in that order, and runs
// PopupComp::Init (the popup stack's pool hooks, its counter back to 0). Called by the UI
// module's RegisterComponents, which runs before the first scene loads, so popups bound while
// that scene wakes are counted too.
void RegisterPopupComponents();

}  // namespace Korvan::UI
