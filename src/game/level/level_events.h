// The level's events: onPause carries the new paused value when the settings panel opens or
// closes. The others tell what the player should hear, see and feel (feedback/): they change
// nothing in the rules.
#pragma once

#include "platform/event/event.h"
#include "platform/math/vector3.h"

namespace Game {

class LevelEvents {
public:
    Platform::Event<bool> onPause;
    // A car starts sliding into a free line, from where it stands.
    Platform::Event<Platform::Vector3> onCarSwerve;
    // A car lunging toward an occupied line meets it, at the hit effect's place.
    Platform::Event<Platform::Vector3> onCarBump;
    // A car reached the end of the road and goes, from where it stood.
    Platform::Event<Platform::Vector3> onCarLeftRoad;
    // A wave's first cars come in.
    Platform::Event<> onWaveStarted;
    // An end screen appeared: true for the completion screen, false for the failure screen.
    Platform::Event<bool> onEndScreenShown;
};

}  // namespace Game
