// Program-wide set-up of the tutorial kit.
//
//   Korvan::Tutorial::RegisterComponents();            // HighlightUIComp, TutorialHandComp
#pragma once

namespace Korvan::Tutorial {

// Registers HighlightUIComp and TutorialHandComp, in that order, and lets go of any component
// still parked by TutorialUtils. Call with the other modules' RegisterComponents, in a fixed
// order, before the first world is created.
void RegisterComponents();

}  // namespace Korvan::Tutorial
