// The tutorial overlay of the guided first level: a tint darkening all but the framed region
// (drawn by the pooled holes around themselves), bright borders, the swipe hint, the
// demonstration hand, the two stage arrows and the four instruction panels, tagged for the
// tutorial ("arrow_1", "arrow_2", "step_1_ui" ... "step_4_ui"). Each arrow sits inside its
// stage's panel, so it shows and hides with it.
#pragma once

#include "platform/resources/template.h"

namespace Game {

inline constexpr const char* kTutorialOverlayTemplate = "TutorialOverlay";
// Drawn above the HUD.
inline constexpr int kTutorialOverlaySortingOrder = 5;

// The panels' texts, in order, two lines each and, for the first, a smaller note.
struct TutorialPanelText {
    const char* firstLine;
    const char* secondLine;
    const char* note = "";
};
inline constexpr TutorialPanelText kTutorialPanelTexts[4] = {
    {"Touch the marked car", "and swipe it RIGHT", "The number on each car is its speed"},
    {"Now touch this car", "and swipe it LEFT"},
    {"Well done! Cars drive on", "through the free lanes"},
    {"Keep the lanes clear", "and every car gets through!"},
};

const Platform::Template& TutorialOverlayTemplate();

}  // namespace Game
