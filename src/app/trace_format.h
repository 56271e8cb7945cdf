// The text of a trace line and of a run's summary, from plain values: one JSON object per line,
// keys in a fixed order, floats in their shortest text that reads back as the same float (so
// two runs with the same files and seed match byte for byte). A number that is not finite is
// written as null, which keeps every line valid JSON.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/vector2_int.h"
#include "platform/math/vector3.h"

namespace App {

// One car of a trace line.
struct TraceCar {
    int entity = 0;
    Platform::Vector3 pos;
    float speed = 0;         // nominal
    float currentSpeed = 0;  // on the road now
    std::optional<Platform::Vector2Int> cell;
    bool animating = false;
    bool parked = false;
};

// {"frame": 1, "time": 0.02, "state": "Game", "cars": [{"entity": 3, "pos": [...], ...}]}
// with the cars in the order given.
std::string FormatTraceLine(int frame, float time, std::string_view state,
                            const std::vector<TraceCar>& cars);

// {"frames": 600, "state": "Game", "carsLeft": 2, "wavesLeft": 1}; "state": null without one.
std::string FormatSummaryLine(long frames, std::optional<std::string_view> state, int carsLeft,
                              std::size_t wavesLeft);

// A float as a trace writes it.
std::string TraceNumber(float value);

}  // namespace App
