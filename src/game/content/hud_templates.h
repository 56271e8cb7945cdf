// The level HUD: the level number at the top, the restart button on the left, the settings
// button on the right, and the settings panel (settings_panel.h) that the settings button
// reveals and hides.
#pragma once

#include "platform/math/color.h"
#include "platform/math/vector2.h"
#include "platform/resources/template.h"

namespace Game {

inline constexpr const char* kHudTemplate = "HUD";

// The vibration and sound icons while their setting is on, and while it is off.
inline constexpr Platform::Color kVibrationOnColor{0.35f, 0.85f, 0.45f, 1.0f};
inline constexpr Platform::Color kVibrationOffColor{0.45f, 0.45f, 0.5f, 0.6f};

// The top bar's top and foot on a phone held upright, as fractions of the screen's height.
inline constexpr float kHudTop = 0.975f;
inline constexpr float kHudFoot = 0.925f;
// How far below kHudFoot the bar's foot lies on a screen of this size (canvas units): held
// sideways the bar keeps its upright height, so what sits under it moves down as much.
float HudFootDrop(Platform::Vector2 canvasSize);

// Seconds the panel takes to open or close.
inline constexpr float kSettingsPanelAnimationLength = 0.25f;

const Platform::Template& HudTemplate();

}  // namespace Game
