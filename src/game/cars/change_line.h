// ChangeLine: an order to shift a car one line sideways, carried out by the car system in the
// frame it is given and then removed.
#pragma once

#include "platform/math/vector3.h"

namespace Game {

struct ChangeLine {
    // World offset from the car's cell centre to the centre of the target line's cell.
    Platform::Vector3 direction{};
};

}  // namespace Game
