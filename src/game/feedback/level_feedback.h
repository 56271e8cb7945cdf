// What the player hears, sees and feels when something happens in a level: the level's events
// (level_events.h) turned into sounds, particles, vibration and a shake of the view. None of it
// touches the rules, so traces and solver runs are the same with it or without it.
#pragma once

#include "game/level/level_events.h"

namespace Game {

// Subscribes the feedback to a level's events for the level's life.
void ConnectLevelFeedback(LevelEvents& events);

}  // namespace Game
