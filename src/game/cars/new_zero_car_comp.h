// NewZeroCarComp: marks a parked car that spawning created; it is never removed, so the traffic
// passes can tell spawned parked cars from authored ones.
#pragma once

#include "platform/math/vector3.h"

namespace Game {

struct NewZeroCarComp {
    bool stopped = false;
    Platform::Vector3 prevPos{};
    // The car's line, counted from 1 (line n is grid column n - 1).
    int targetX = 0;
    // The grid row at which the car parks.
    int targetY = 0;
};

}  // namespace Game
