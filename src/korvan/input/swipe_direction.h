// The four ways a finger can be flicked, and the grid step each one stands for.
//
//   SwipeResult swipe(SwipeDirection::Left);
//   Platform::Vector2Int step = swipe.DirVec2i();   // {-1, 0}
#pragma once

#include <cstdint>

#include "platform/math/vector2_int.h"

namespace Korvan::Input {

enum class SwipeDirection : std::int32_t {
    None = 0,
    Left = 1,
    Right = 2,
    Up = 3,
    Down = 4,
    // How many values there are; never a result.
    NumberOfDirections = 5,
};

struct SwipeResult {
    SwipeDirection swipeDirection = SwipeDirection::None;

    explicit SwipeResult(SwipeDirection direction) : swipeDirection(direction) {}

    // One cell towards the swipe: Left (-1, 0), Right (1, 0), Up (0, 1), Down (0, -1); else 0.
    Platform::Vector2Int DirVec2i() const;
};

}  // namespace Korvan::Input
