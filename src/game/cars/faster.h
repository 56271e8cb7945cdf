// Faster: a car speeding back up once the way ahead is clear.
#pragma once

namespace Game {

struct Faster {
    // The speed to regain.
    float targetSpeed = 0;
};

}  // namespace Game
