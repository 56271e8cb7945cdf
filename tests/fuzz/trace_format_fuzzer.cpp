// Trace and summary lines from arbitrary values (every float bit pattern, any state name):
// each line is valid JSON and reads back as the values written, floats to the bit (non-finite
// ones as null).
#include <fuzzer/FuzzedDataProvider.h>

#include <nlohmann/json.hpp>

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/trace_format.h"
#include "require.h"

namespace {

// Turns the fuzzer's bytes into a frame, a state name and up to twelve cars, formats them as a
// trace line, parses that line back and compares it field by field with the inputs. The leftover
// bytes then drive a summary line, checked the same way with the same state name. A mismatch stops
// the run through Require. Floats are built from raw 32-bit patterns, so NaNs, infinities and
// denormals turn up as readily as ordinary numbers.
float AnyFloat(FuzzedDataProvider& in) {
    return std::bit_cast<float>(in.ConsumeIntegral<std::uint32_t>());
}

void RequireSameFloat(const nlohmann::json& written, float value) {
    if (!std::isfinite(value)) {
        Require(written.is_null());
        return;
    }
    Require(written.is_number());
    // A double holds every float exactly, so narrowing it back is lossless; a line written with
    // too few digits would land on a neighbouring float and fail the bit comparison below.
    const float read = static_cast<float>(written.get<double>());
    // The same float to the bit; a zero's sign aside ("-0" is written, and JSON readers may take
    // it as the integer 0).
    if (value == 0) {
        Require(read == 0);
        return;
    }
    Require(std::bit_cast<std::uint32_t>(read) == std::bit_cast<std::uint32_t>(value));
}

// Accepts printable ASCII without quote or backslash; an empty name passes. Bytes from 0x80 up are
// refused whether char is signed (negative, so below 0x20) or unsigned (above 0x7E).
bool PlainName(const std::string& name) {
    for (char c : name)
        if (c == '"' || c == '\\' || c < 0x20 || c > 0x7E) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    // The order of these reads decides which bytes feed which field, so reordering them gives
    // saved inputs a different meaning.
    const int frame = in.ConsumeIntegral<int>();
    const float time = AnyFloat(in);
    const std::string state = in.ConsumeRandomLengthString(32);
    std::vector<App::TraceCar> cars(in.ConsumeIntegralInRange<std::size_t>(0, 12));
    for (App::TraceCar& car : cars) {
        car.entity = in.ConsumeIntegral<int>();
        car.pos = {AnyFloat(in), AnyFloat(in), AnyFloat(in)};
        car.speed = AnyFloat(in);
        car.currentSpeed = AnyFloat(in);
        if (in.ConsumeBool())
            car.cell = Platform::Vector2Int{in.ConsumeIntegral<int>(), in.ConsumeIntegral<int>()};
        car.animating = in.ConsumeBool();
        car.parked = in.ConsumeBool();
    }
    // One bad character replaces the whole name: a"b is expected as a lone question mark, not as
    // an escaped string.
    const std::string expectedState = PlainName(state) ? state : "?";

    const std::string line = App::FormatTraceLine(frame, time, state, cars);
    Require(line.find('\n') == std::string::npos);
    // With exceptions off, malformed text gives a discarded value that the next check catches.
    const nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
    Require(!j.is_discarded() && j.is_object());
    Require(j.at("frame") == frame);
    RequireSameFloat(j.at("time"), time);
    Require(j.at("state") == expectedState);
    const nlohmann::json& written = j.at("cars");
    // The sizes must match before the loop, because indexing a const JSON array is not
    // bounds-checked.
    Require(written.is_array() && written.size() == cars.size());
    for (std::size_t i = 0; i < cars.size(); ++i) {
        const nlohmann::json& c = written[i];
        Require(c.at("entity") == cars[i].entity);
        RequireSameFloat(c.at("pos")[0], cars[i].pos.x);
        RequireSameFloat(c.at("pos")[1], cars[i].pos.y);
        RequireSameFloat(c.at("pos")[2], cars[i].pos.z);
        RequireSameFloat(c.at("speed"), cars[i].speed);
        RequireSameFloat(c.at("currentSpeed"), cars[i].currentSpeed);
        if (cars[i].cell)
            Require(c.at("cell") == nlohmann::json::array({cars[i].cell->x, cars[i].cell->y}));
        else
            Require(c.at("cell").is_null());
        Require(c.at("animating") == cars[i].animating && c.at("parked") == cars[i].parked);
    }

    const long frames = in.ConsumeIntegral<long>();
    const int carsLeft = in.ConsumeIntegral<int>();
    const std::size_t wavesLeft = in.ConsumeIntegral<std::size_t>();
    const bool stated = in.ConsumeBool();
    const nlohmann::json summary = nlohmann::json::parse(
        App::FormatSummaryLine(frames,
                               stated ? std::optional<std::string_view>(state) : std::nullopt,
                               carsLeft, wavesLeft),
        nullptr, false);
    Require(!summary.is_discarded());
    Require(summary.at("frames") == frames && summary.at("carsLeft") == carsLeft &&
            summary.at("wavesLeft") == wavesLeft);
    // An absent state must read back as null, distinct from an empty name, which stays an empty
    // string.
    Require(stated ? summary.at("state") == expectedState : summary.at("state").is_null());
    return 0;
}
