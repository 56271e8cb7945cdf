// FloatRange: an authored range of floats, drawn from uniformly with both ends included.
//
//   FloatRange delay{0.5f, 1.5f};
//   Routine::Wait(delay.Random());            // any value from 0.5 to 1.5, both included
#pragma once

#include "platform/random/random.h"

namespace Korvan::Core {

struct FloatRange {
    float minInclusive = 0;
    float maxInclusive = 0;

    // Draws from the engine-wide random stream, so seeded runs repeat.
    float Random() const { return Platform::Random::Range(minInclusive, maxInclusive); }
};

}  // namespace Korvan::Core
