// What a headless level run reports: one JSON line per frame (the level and every car) and a
// one-line summary at the end. Written by hand in a fixed key order and with the shortest
// float texts, so that two runs with the same files and seed match byte for byte.
#pragma once

#include <string>

#include "game/level/level_controller.h"

namespace App {

// {"frame": 1, "time": 0.02, "state": "Game", "cars": [{"entity": 3, "pos": [...], ...}]}
std::string TraceLine(Game::LevelController& level, int frame, float time);

// Moving cars still on the road.
int CarsLeft(Game::LevelController& level);

// {"frames": 600, "state": "Game", "carsLeft": 2, "wavesLeft": 1}
std::string SummaryLine(Game::LevelController* level, long frames);

}  // namespace App
