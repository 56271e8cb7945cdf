// Program-wide set-up of the lifetime, parenting and routine module.
//
//   Korvan::Misc::RegisterComponents();       // with the other modules', in the fixed order
#pragma once

namespace Korvan::Misc {

// Registers AnimatorComp, CoroutineComp, DestroyLaterComp, DestroyOutOfScreenComp,
// DestroyTogetherComp and DetachAndFollowParentComp, in that order. Call with the other
// modules' RegisterComponents, before the first world is created.
void RegisterComponents();

}  // namespace Korvan::Misc
