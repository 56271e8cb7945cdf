// The end screens shown over a finished level: "LevelComplete" with its Continue button and
// "LevelFailed" with its Restart button, each on a panel that names the level ("Level 7") and
// springs in over a fading shade. Each covers the HUD and the road while it is up.
#pragma once

#include "platform/resources/template.h"

namespace Game {

inline constexpr const char* kLevelCompleteTemplate = "LevelComplete";
inline constexpr const char* kLevelFailedTemplate = "LevelFailed";

// Seconds the panel takes to spring in.
inline constexpr float kEndScreenEntranceLength = 0.4f;

const Platform::Template& LevelCompleteTemplate();
const Platform::Template& LevelFailedTemplate();

}  // namespace Game
