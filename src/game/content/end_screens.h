// The end screens shown over a finished level: "LevelComplete" with its Continue button and
// "LevelFailed" with its Restart button. Each covers the HUD and the road while it is up.
#pragma once

#include "platform/resources/template.h"

namespace Game {

inline constexpr const char* kLevelCompleteTemplate = "LevelComplete";
inline constexpr const char* kLevelFailedTemplate = "LevelFailed";

const Platform::Template& LevelCompleteTemplate();
const Platform::Template& LevelFailedTemplate();

}  // namespace Game
