// Program-wide set-up of the lifetime, parenting and routine module.
#pragma once

namespace Korvan::Misc {

// Registers AnimatorComp, CoroutineComp, DestroyLaterComp, DestroyOutOfScreenComp,
// DestroyTogetherComp and DetachAndFollowParentComp, in that order. Call with the other
// modules' RegisterComponents, before the first world is created.
void RegisterComponents();

}  // namespace Korvan::Misc
