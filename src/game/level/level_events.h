// The level's events: onPause carries the new paused value when the settings panel opens or
// closes.
#pragma once

#include "platform/event/event.h"

namespace Game {

class LevelEvents {
public:
    Platform::Event<bool> onPause;
};

}  // namespace Game
