// Quarter turns of integer 2-vectors: turning a grid direction left or right.
//
//   Platform::Vector2Int right = KorRotateClockwise90(Platform::Vector2Int::up());   // {1, 0}
#pragma once

#include "platform/math/vector2_int.h"

namespace Korvan::Grid {

// Right turns into down: (x, y) -> (y, -x).
constexpr Platform::Vector2Int KorRotateClockwise90(Platform::Vector2Int v) {
    return {v.y, -v.x};
}

// Right turns into up: (x, y) -> (-y, x).
constexpr Platform::Vector2Int KorRotateCounterClockwise90(Platform::Vector2Int v) {
    return {-v.y, v.x};
}

}  // namespace Korvan::Grid
