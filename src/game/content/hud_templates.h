// The level HUD: the level number at the top, the restart button on the left, the settings
// button on the right, and the settings panel (settings_panel.h) that the settings button
// reveals and hides.
#pragma once

#include "platform/math/color.h"
#include "platform/resources/template.h"

namespace Game {

inline constexpr const char* kHudTemplate = "HUD";

// The vibration and sound icons while their setting is on, and while it is off.
inline constexpr Platform::Color kVibrationOnColor{0.35f, 0.85f, 0.45f, 1.0f};
inline constexpr Platform::Color kVibrationOffColor{0.45f, 0.45f, 0.5f, 0.6f};

// Seconds the panel takes to open or close.
inline constexpr float kSettingsPanelAnimationLength = 0.25f;

const Platform::Template& HudTemplate();

}  // namespace Game
