// The settings panel: pause, reveal and hide, the vibration and sound preferences with their
// icons and captions, and the privacy page.
#include "game/ui/settings_system.h"

#include "game/level/constant_tables.h"
#include "game/level/level_events.h"
#include "game/level/level_state.h"
#include "game/ui/settings_ui_comp.h"

namespace Game {
namespace {

bool Clicked(const Platform::Ref<Korvan::UI::ButtonMono>& button) {
    return button && button->clicked;
}

void ShowToggle(const Platform::Ref<Platform::Image>& icon,
                const Platform::Ref<Platform::Text>& label, const char* name, bool on,
                const SettingsUIComp& ui) {
    if (icon) icon->color = on ? ui.enabledSettingsIconColor : ui.disabledSettingsIconColor;
    if (label) label->SetText(std::string(name) + (on ? ": On" : ": Off"));
}

void ShowPolicyPage(const SettingsUIComp& ui, bool shown) {
    if (ui.policyPage) ui.policyPage->SetActive(shown);
}

}  // namespace

void SettingsSystem::UpdateSettingsButtons() {
    const bool vibration = VibrationOn.V();
    const bool sound = SoundOn.V();
    Q().For<SettingsUIComp>([&](SettingsUIComp& ui) {
        ShowToggle(ui.vibrationSettingsIcon, ui.vibrationLabel, "Vibration", vibration, ui);
        ShowToggle(ui.soundSettingsIcon, ui.soundLabel, "Sound", sound, ui);
    });
}

void SettingsSystem::Update() {
    LevelState* state = GetInjection<LevelState>();
    if (state == nullptr) return;
    LevelEvents* events = GetInjection<LevelEvents>();
    bool preferenceChanged = false;
    Q().For<SettingsUIComp>([&](SettingsUIComp& ui) {
        // The open panel also closes from its close button and from a tap outside it.
        const bool closing = state->paused && (Clicked(ui.closeButton) || Clicked(ui.shadeButton));
        if (Clicked(ui.settingsButton) || closing) {
            const bool wasPaused = state->paused;
            state->paused = !wasPaused;
            if (ui.animator)
                ui.animator->Play(wasPaused ? AnimC::StateHash::Base_Layer_SettingsHide
                                            : AnimC::StateHash::Base_Layer_SettingsReveal);
            // The panel opens on its settings, never on the page left open last time.
            ShowPolicyPage(ui, false);
            if (events != nullptr && events->onPause.Count() > 0)
                events->onPause.Invoke(state->paused);
        }
        if (!state->paused) return;
        if (Clicked(ui.vibrationButton)) {
            VibrationOn.SetV(!VibrationOn.V());
            preferenceChanged = true;
        }
        if (Clicked(ui.soundButton)) {
            SoundOn.SetV(!SoundOn.V());
            preferenceChanged = true;
        }
        if (Clicked(ui.policyButton)) ShowPolicyPage(ui, true);
        if (Clicked(ui.policyBackButton)) ShowPolicyPage(ui, false);
    });
    if (preferenceChanged) UpdateSettingsButtons();
}

}  // namespace Game
