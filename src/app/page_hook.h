// What the browser page tells its tests (and anyone at the console) about the running game:
// the scene, level and state, frame figures, and where to touch a grid cell or a button. Screen
// points are pixels with the origin at the bottom-left; the page turns them into CSS pixels.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/math/vector2.h"
#include "platform/math/vector2_int.h"

namespace App {

struct LoopFigures {
    long frames = 0;
    // performance.now() at the end of the first frame that showed a level; none yet.
    std::optional<double> firstLevelFrameMs;
    // Mean CPU time of the recent frames.
    double frameMs = 0;
};

// A level is being played and its loading screen is gone.
bool LevelShown();

// {"scene": ..., "level": ..., "state": ..., "frames": ..., "firstLevelFrameMs": ...|null,
//  "frameMs": ...}; state is "" when no level runs.
std::string PageStatusJson(const LoopFigures& figures);

// The centre of a grid cell of the running level; none without a level or off its board.
std::optional<Platform::Vector2> CellCentreOnScreen(Platform::Vector2Int cell);

// A car of the running level: by its entity id (as traces name it) or by the cell it stands in.
struct CarTarget {
    std::optional<int> entity;
    Platform::Vector2Int cell;
};

// A point of the car as drawn: `at` runs 0..1 across its drawn frame from the lower left (0.5,
// 0.5 is its middle; 0.5, 0.9 near the top of its roof). None without such a car.
std::optional<Platform::Vector2> CarPointOnScreen(const CarTarget& car, Platform::Vector2 at);

// The centre of the shown, interactable button captioned `label`, only where a tap would reach
// that button (nothing covers it there); none otherwise.
std::optional<Platform::Vector2> ButtonCentreOnScreen(std::string_view label);

}  // namespace App
