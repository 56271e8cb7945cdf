// Program-wide set-up of the UI module.
//
//   Korvan::UI::RegisterComponents();         // with the other modules', in the fixed order
#pragma once

namespace Korvan::UI {

// Registers ButtonComp, ClickedComp, ToggleButtonComp, ToggleChangedComp, UIStateComp,
// UIStateChangedComp, TextComp, ImageComp, ImageSpriteSwapperComp, GameObjectActiveToggleComp
// and SpawnerButtonComp, in that order, then the popup and selection group types
// (RegisterPopupComponents), then the bar, currency and scroll view types
// (RegisterBarCurrencyAndScrollComponents). Call with the other modules' RegisterComponents, before
// the first world is created.
void RegisterComponents();

}  // namespace Korvan::UI
