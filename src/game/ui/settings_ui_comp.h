// SettingsUIComp: the settings panel's buttons, its animator and the vibration icon with its two
// colours, authored on the HUD; then the panel's close button and shade, the sound toggle, the
// toggles' captions and the privacy page.
#pragma once

#include "korvan/bridge/serialized_component.h"
#include "korvan/ui/button_mono.h"
#include "platform/anim/animator.h"
#include "platform/math/color.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Game {

struct SettingsUIComp {
    // Opens and closes the panel.
    Platform::Ref<Korvan::UI::ButtonMono> settingsButton;
    Platform::Ref<Korvan::UI::ButtonMono> vibrationButton;
    // Opens the privacy page.
    Platform::Ref<Korvan::UI::ButtonMono> policyButton;
    // Plays the panel's reveal and hide states.
    Platform::Ref<Platform::Animator> animator;
    Platform::Color enabledSettingsIconColor = Platform::Color::white();
    Platform::Color disabledSettingsIconColor = Platform::Color::white();
    Platform::Ref<Platform::Image> vibrationSettingsIcon;

    // Close the open panel as the settings button does: its close button, and the shade around
    // it that takes a tap outside the panel.
    Platform::Ref<Korvan::UI::ButtonMono> closeButton;
    Platform::Ref<Korvan::UI::ButtonMono> shadeButton;
    // Toggles the stored sound preference while the panel is open.
    Platform::Ref<Korvan::UI::ButtonMono> soundButton;
    Platform::Ref<Platform::Image> soundSettingsIcon;
    // The toggles' captions, which name their state ("Vibration: On").
    Platform::Ref<Platform::Text> vibrationLabel;
    Platform::Ref<Platform::Text> soundLabel;
    // The page the policy button opens over the panel, and the button that closes it again.
    Platform::Ref<Platform::GameObject> policyPage;
    Platform::Ref<Korvan::UI::ButtonMono> policyBackButton;
};

class SettingsUISerialized : public Korvan::Bridge::SerializedComponent<SettingsUIComp> {};

}  // namespace Game
