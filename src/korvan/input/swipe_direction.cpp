// Swipe directions as grid steps.
#include "korvan/input/swipe_direction.h"

namespace Korvan::Input {

// Maps a swipe to a grid step of one cell. None, NumberOfDirections and any value outside the enum
// fall to the default and give zero, so adding the result moves nothing.
Platform::Vector2Int SwipeResult::DirVec2i() const {
    switch (swipeDirection) {
        case SwipeDirection::Left:
            return Platform::Vector2Int::left();
        case SwipeDirection::Right:
            return Platform::Vector2Int::right();
        case SwipeDirection::Up:
            return Platform::Vector2Int::up();
        case SwipeDirection::Down:
            return Platform::Vector2Int::down();
        default:
            return Platform::Vector2Int::zero();
    }
}

}  // namespace Korvan::Input
