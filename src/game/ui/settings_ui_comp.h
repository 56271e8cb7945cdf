// SettingsUIComp: the settings panel's buttons, its animator and the vibration icon with its two
// colours, authored on the HUD.
#pragma once

#include "korvan/bridge/serialized_component.h"
#include "korvan/ui/button_mono.h"
#include "platform/anim/animator.h"
#include "platform/math/color.h"
#include "platform/object/ref.h"
#include "platform/ui/image.h"

namespace Game {

struct SettingsUIComp {
    // Opens and closes the panel.
    Platform::Ref<Korvan::UI::ButtonMono> settingsButton;
    Platform::Ref<Korvan::UI::ButtonMono> vibrationButton;
    // Shown on the panel; nothing reacts to it yet.
    Platform::Ref<Korvan::UI::ButtonMono> policyButton;
    // Plays the panel's reveal and hide states.
    Platform::Ref<Platform::Animator> animator;
    Platform::Color enabledSettingsIconColor = Platform::Color::white();
    Platform::Color disabledSettingsIconColor = Platform::Color::white();
    Platform::Ref<Platform::Image> vibrationSettingsIcon;
};

class SettingsUISerialized : public Korvan::Bridge::SerializedComponent<SettingsUIComp> {};

}  // namespace Game
