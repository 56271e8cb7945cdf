// LevelSettingsMono: the scene object that carries a level's authored settings. The level
// controller reads them in place, so the waves it consumes are this object's own list and a
// reload of the scene starts again from the authored one.
#pragma once

#include "game/level/level_settings.h"
#include "platform/object/script.h"

namespace Game {

class LevelSettingsMono : public Platform::Script {
public:
    LevelSettings levelSettings;
};

}  // namespace Game
