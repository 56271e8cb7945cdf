// GridFallComp: an item that travels along its grid one cell at a time, handing its cell over as
// it goes (every car on the road is one).
//
//   GridFallComp& fall = car.GetComponent<GridFallComp>();
//   if (!fall.isStationary) fall.speed = 4;   // world units per second, next frame on
#pragma once

namespace Korvan::Grid {

struct GridFallComp {
    // Current speed in world units per second.
    float speed = 0;
    // Holds its cell and only keeps itself centred.
    bool isStationary = false;
};

}  // namespace Korvan::Grid
