// SlowDown: a car braking behind a slower or parked car, until that car no longer stands in the
// cell ahead.
#pragma once

#include "korvan/ecs/entity.h"

namespace Game {

struct SlowDown {
    // The speed to regain once the way is clear.
    float startSpeed = 0;
    // The speed braked toward.
    float targetSpeed = 0;
    // The car ahead when braking began.
    Korvan::Ecs::Entity frontCar = Korvan::Ecs::Entity::Null;
    // The grid's cell width when braking began; kept for the record.
    float cellsize = 0;
};

}  // namespace Game
