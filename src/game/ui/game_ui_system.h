// GameUISystem: the HUD's level number and its restart button. It runs while the level is
// paused too, so the HUD restarts a level with the settings panel open.
#pragma once

#include "korvan/ecs/system_base.h"

namespace Game {

class GameUISystem : public Korvan::Ecs::SystemBase {
public:
    // "Level {0}" with the level being played, on every HUD; written once at start-up.
    void UpdateLevelNo();
    // A clicked restart button reloads the level's scene (no analytics: the player only
    // restarts, the level has not failed).
    void Update();
};

}  // namespace Game
