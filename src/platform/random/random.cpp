// xorshift128 with a fixed seeding recurrence; the mappings to ranges are our own, never the
// standard library's distributions, whose results differ between implementations.
#include "platform/random/random.h"

#include <chrono>

namespace Platform {

void RandomGenerator::InitState(uint32_t seed) {
    // Spread one word over four with the Mersenne Twister's seeding recurrence.
    state_.s0 = seed;
    state_.s1 = state_.s0 * 1812433253u + 1u;
    state_.s2 = state_.s1 * 1812433253u + 1u;
    state_.s3 = state_.s2 * 1812433253u + 1u;
}

void RandomGenerator::setState(State s) {
    // An all-zero state would only ever produce zeros.
    if (s.s0 == 0 && s.s1 == 0 && s.s2 == 0 && s.s3 == 0) s.s3 = 1;
    state_ = s;
}

uint32_t RandomGenerator::NextUInt() {
    uint32_t t = state_.s0 ^ (state_.s0 << 11);
    state_.s0 = state_.s1;
    state_.s1 = state_.s2;
    state_.s2 = state_.s3;
    state_.s3 = state_.s3 ^ (state_.s3 >> 19) ^ t ^ (t >> 8);
    return state_.s3;
}

int RandomGenerator::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    auto span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Multiply-shift with rejection of the short last bucket: every value equally likely.
    uint64_t product = static_cast<uint64_t>(NextUInt()) * span;
    auto low = static_cast<uint32_t>(product);
    if (low < span) {
        uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            product = static_cast<uint64_t>(NextUInt()) * span;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<int>(static_cast<int64_t>(minInclusive) +
                            static_cast<int64_t>(product >> 32));
}

float RandomGenerator::value() {
    // 23 random bits over 2^23 - 1 steps, so 0 and 1 are both reachable.
    return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f;
}

float RandomGenerator::Range(float minInclusive, float maxInclusive) {
    float t = value();
    // Exact ends: the lerp may round past or short of them.
    if (t == 1.0f) return maxInclusive;
    if (t == 0.0f) return minInclusive;
    return minInclusive + (maxInclusive - minInclusive) * t;
}

Vector2 RandomGenerator::insideUnitCircle() {
    for (;;) {
        Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 RandomGenerator::insideUnitSphere() {
    for (;;) {
        Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 RandomGenerator::onUnitSphere() {
    for (;;) {
        Vector3 p = insideUnitSphere();
        float sqr = p.sqrMagnitude();
        // Points near the centre give a poor direction after normalising.
        if (sqr > 1e-4f) return p / Mathf::Sqrt(sqr);
    }
}

RandomGenerator& Random::Global() {
    static RandomGenerator generator(static_cast<uint32_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
    return generator;
}

}  // namespace Platform
