// The settings panel: pause, reveal and hide, the vibration preference and its icon.
#include "game/ui/settings_system.h"

#include "game/level/constant_tables.h"
#include "game/level/level_events.h"
#include "game/level/level_state.h"
#include "game/ui/settings_ui_comp.h"

namespace Game {

void SettingsSystem::UpdateSettingsButtons() {
    const bool on = VibrationOn.V();
    Q().For<SettingsUIComp>([&](SettingsUIComp& ui) {
        if (!ui.vibrationSettingsIcon) return;
        ui.vibrationSettingsIcon->color =
            on ? ui.enabledSettingsIconColor : ui.disabledSettingsIconColor;
    });
}

void SettingsSystem::Update() {
    LevelState* state = GetInjection<LevelState>();
    if (state == nullptr) return;
    LevelEvents* events = GetInjection<LevelEvents>();
    bool vibrationChanged = false;
    Q().For<SettingsUIComp>([&](SettingsUIComp& ui) {
        if (ui.settingsButton && ui.settingsButton->clicked) {
            const bool wasPaused = state->paused;
            state->paused = !wasPaused;
            if (ui.animator)
                ui.animator->Play(wasPaused ? AnimC::StateHash::Base_Layer_SettingsHide
                                            : AnimC::StateHash::Base_Layer_SettingsReveal);
            if (events != nullptr && events->onPause.Count() > 0)
                events->onPause.Invoke(state->paused);
        }
        if (state->paused && ui.vibrationButton && ui.vibrationButton->clicked) {
            VibrationOn.SetV(!VibrationOn.V());
            vibrationChanged = true;
        }
    });
    if (vibrationChanged) UpdateSettingsButtons();
}

}  // namespace Game
