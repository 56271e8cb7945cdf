// SettingsSystem: the settings panel. Opening it pauses the level and closing it lets the level
// go on; while it is open the vibration button flips the stored vibration preference, which
// the panel's icon shows by colour. It runs while the level is paused, before the pause gate.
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
    // Stored for the sound switch to come; nothing reads it yet.
    static inline const Korvan::Save::DataEntry<bool> SoundOn{"SoundOn", true};

    void Awake() { UpdateSettingsButtons(); }
    // Every vibration icon takes the colour of the stored preference.
    void UpdateSettingsButtons();
    // The settings button opens or closes the panel (pausing or resuming the level, playing
    // the reveal or the hide, telling onPause); the vibration button acts while it is open.
    void Update();
};

}  // namespace Game
