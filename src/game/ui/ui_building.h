// Small builders shared by the level's screens: stretched rectangles, labels, polled buttons
// and the screen-filling canvas they sit on.
#pragma once

#include <string>

#include "korvan/ui/button_mono.h"
#include "platform/math/color.h"
#include "platform/math/vector2.h"
#include "platform/object/game_object.h"
#include "platform/ui/text.h"

namespace Game::UIBuilding {

// The screens' shapes: panels with slightly rounded corners, buttons with rounder ones.
inline constexpr const char* kPanelSprite = "ui_panel";
inline constexpr const char* kButtonSprite = "ui_button";
// Held sideways, a panel in the middle of the screen takes at most this share of its height, so
// the HUD's top bar stays clear above it.
inline constexpr float kPanelFitHeight = 0.7f;
// A held button's colour, times its own.
inline constexpr Platform::Color kPressedTint{0.58f, 0.58f, 0.62f, 1.0f};

// A UI object filling the part of its parent between the anchors.
Platform::GameObject* Stretched(const char* name, Platform::Transform* parent,
                                Platform::Vector2 anchorMin, Platform::Vector2 anchorMax);
// A centred label over the whole parent.
Platform::Text* Label(Platform::Transform* parent, const std::string& text, float fontSize);
// A root canvas for a portrait phone, taking taps, drawn above canvases of lower order.
Platform::GameObject* ScreenCanvas(const char* name, int sortingOrder);
// A tinted, rounded button with its caption and the ButtonMono that polls it.
Korvan::UI::ButtonMono* PolledButton(const char* name, Platform::Transform* parent,
                                     Platform::Vector2 anchorMin, Platform::Vector2 anchorMax,
                                     Platform::Color color, const std::string& caption,
                                     float captionSize = 44.0f);

}  // namespace Game::UIBuilding
