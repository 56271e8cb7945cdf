// SettingsSystem: the settings panel. Opening it pauses the level and closing it (the settings
// button again, the panel's close button or a tap outside it) lets the level go on; while it is
// open the vibration and sound buttons flip their stored preferences, which the panel's icons
// show by colour and its captions by name ("Sound: Off"), and the policy button opens the
// privacy page. It runs while the level is paused, before the pause gate.
#pragma once

#include "korvan/ecs/entity.h"
#include "korvan/ecs/system_base.h"
#include "korvan/save/data_entry.h"

namespace Game {

class SettingsSystem : public Korvan::Ecs::SystemBase {
public:
    // A routine started for the panel's reveal; nothing starts one yet.
    Korvan::Ecs::Entity revealRoutine = Korvan::Ecs::Entity::Null;

    // The player's preferences, kept in the save store across levels and launches.
    static inline const Korvan::Save::DataEntry<bool> VibrationOn{"VibrationOn", true};
    // Whether the game plays sounds.
    static inline const Korvan::Save::DataEntry<bool> SoundOn{"SoundOn", true};

    void Awake() { UpdateSettingsButtons(); }
    // Every vibration and sound icon takes the colour of its stored preference, and every
    // caption names it.
    void UpdateSettingsButtons();
    // The settings button opens or closes the panel (pausing or resuming the level, playing
    // the reveal or the hide, telling onPause), the close button and the shade close it; the
    // toggles and the policy page's buttons act while it is open.
    void Update();
};

}  // namespace Game
