// CellOrder: a lazy walk over every cell of a board in one fixed order (rows from the top,
// columns from the left...), worked out position by position from a start cell and two steps.
// Grid fall walks the board front-most item first, whichever way its items travel.
//
//   for (Platform::Vector2Int cell : GridFallSystem::IterateTopLeftToBottomRight(description))
//       Visit(cell);                              // no list is built: positions are worked out
#pragma once

#include "korvan/grid/indexed_positions.h"
#include "platform/math/vector2_int.h"

namespace Korvan::Grid {

// Position i is first + (i % inner) * innerStep + (i / inner) * outerStep, for i < count.
struct CellSteps {
    Platform::Vector2Int first;
    Platform::Vector2Int innerStep;
    Platform::Vector2Int outerStep;
    int inner = 1;

    Platform::Vector2Int At(int i) const {
        const int a = i % inner;
        const int b = i / inner;
        return {first.x + a * innerStep.x + b * outerStep.x,
                first.y + a * innerStep.y + b * outerStep.y};
    }
};

class CellOrder : public IndexedPositions<CellSteps> {
public:
    using Steps = CellSteps;

    CellOrder() = default;
    // An empty walk when inner or count is below 1.
    CellOrder(Steps steps, int count) : IndexedPositions(steps, steps.inner < 1 ? 0 : count) {}
};

}  // namespace Korvan::Grid
