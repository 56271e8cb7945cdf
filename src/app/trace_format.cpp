// Trace and summary lines written by hand with fmt, whose "{}" gives a float's shortest
// round-trip text.
#include "app/trace_format.h"

#include <fmt/format.h>

#include <cmath>

namespace App {
namespace {

// State names are the game's own words in plain ASCII; a name that would need escaping in JSON
// is written as "?".
std::string_view SafeName(std::string_view name) {
    for (char c : name)
        if (c == '"' || c == '\\' || c < 0x20 || c > 0x7E) return "?";
    return name;
}

}  // namespace

std::string TraceNumber(float value) {
    if (!std::isfinite(value)) return "null";
    return fmt::format("{}", value);
}

std::string FormatTraceLine(int frame, float time, std::string_view state,
                            const std::vector<TraceCar>& cars) {
    std::string line = fmt::format(R"({{"frame": {}, "time": {}, "state": "{}", "cars": [)", frame,
                                   TraceNumber(time), SafeName(state));
    for (std::size_t i = 0; i < cars.size(); ++i) {
        const TraceCar& c = cars[i];
        const std::string cell = c.cell ? fmt::format("[{}, {}]", c.cell->x, c.cell->y) : "null";
        line += fmt::format(
            R"({}{{"entity": {}, "pos": [{}, {}, {}], "speed": {}, "currentSpeed": {}, "cell": {}, "animating": {}, "parked": {}}})",
            i ? ", " : "", c.entity, TraceNumber(c.pos.x), TraceNumber(c.pos.y),
            TraceNumber(c.pos.z), TraceNumber(c.speed), TraceNumber(c.currentSpeed), cell,
            c.animating, c.parked);
    }
    line += "]}";
    return line;
}

std::string FormatSummaryLine(long frames, std::optional<std::string_view> state, int carsLeft,
                              std::size_t wavesLeft) {
    if (!state)
        return fmt::format(R"({{"frames": {}, "state": null, "carsLeft": {}, "wavesLeft": {}}})",
                           frames, carsLeft, wavesLeft);
    return fmt::format(R"({{"frames": {}, "state": "{}", "carsLeft": {}, "wavesLeft": {}}})",
                       frames, SafeName(*state), carsLeft, wavesLeft);
}

}  // namespace App
