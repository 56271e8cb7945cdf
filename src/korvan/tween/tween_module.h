// Program-wide set-up of the tween module.
//
//   Korvan::Tween::RegisterComponents();               // TweenComp
#pragma once

namespace Korvan::Tween {

// Registers TweenComp. Call after the bridge's, with the other modules' RegisterComponents, in a
// fixed order, before the first world is created.
void RegisterComponents();

}  // namespace Korvan::Tween
