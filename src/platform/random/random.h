// Seeded random numbers that repeat exactly for a seed on every platform and compiler.
// RandomGenerator is one stream; Random is the engine-wide stream behind static calls.
//
//   Random::InitState(seed);                    // --seed: the same numbers on every machine
//   const int row = Random::Range(start, end);  // end excluded
//   RandomGenerator own(7);                     // a stream of its own, untouched by the global one
#pragma once

#include <cstdint>

#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace Platform {

class RandomGenerator {
public:
    // The raw xorshift128 state; save it to replay a stream from a point.
    struct State {
        uint32_t s0, s1, s2, s3;
        bool operator==(const State&) const = default;
    };

    explicit RandomGenerator(uint32_t seed = 0) { InitState(seed); }

    void InitState(uint32_t seed);
    State state() const { return state_; }
    void setState(State s);

    uint32_t NextUInt();
    // minInclusive when maxExclusive <= minInclusive.
    int Range(int minInclusive, int maxExclusive);
    // Both ends can come out; the bounds may be given in either order.
    float Range(float minInclusive, float maxInclusive);
    // In [0, 1], both ends included.
    float value();
    Vector2 insideUnitCircle();
    Vector3 insideUnitSphere();
    Vector3 onUnitSphere();

private:
    State state_{};
};

class Random {
public:
    static void InitState(uint32_t seed) { Global().InitState(seed); }
    static RandomGenerator::State state() { return Global().state(); }
    static void setState(RandomGenerator::State s) { Global().setState(s); }

    static int Range(int minInclusive, int maxExclusive) {
        return Global().Range(minInclusive, maxExclusive);
    }
    static float Range(float minInclusive, float maxInclusive) {
        return Global().Range(minInclusive, maxInclusive);
    }
    static float value() { return Global().value(); }
    static Vector2 insideUnitCircle() { return Global().insideUnitCircle(); }
    static Vector3 insideUnitSphere() { return Global().insideUnitSphere(); }
    static Vector3 onUnitSphere() { return Global().onUnitSphere(); }

    // Seeded from the clock at start-up, so runs differ until InitState is called.
    static RandomGenerator& Global();
};

}  // namespace Platform
