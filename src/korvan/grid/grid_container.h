// One value per cell of a board, stored row by row from the bottom (cell (x, y) at index
// x + y * size.x). GetCell/SetCell trust the caller to stay on the board; TryGetCell checks.
//
//   GridContainer<Ecs::Entity> cells(GridDescription{{4, 12}, {2, 2}});
//   cells.SetCell({1, 3}, car);
//   Ecs::Entity there = Ecs::Entity::Null;
//   if (cells.TryGetCell({5, 3}, there)) Use(there);   // false: off the board
#pragma once

#include <cstddef>
#include <vector>

#include "korvan/grid/grid_description.h"
#include "platform/log/assert.h"
#include "platform/math/vector2_int.h"

namespace Korvan::Grid {

template <class T>
class GridContainer {
public:
    GridDescription description;
    std::vector<T> cells;

    GridContainer() = default;
    // Every cell starts as T's default value (for entity handles that is not the null entity).
    explicit GridContainer(const GridDescription& desc)
        : description(desc), cells(CellCount(desc)) {}

    void SetCell(Platform::Vector2Int pos, const T& value) { cells[Index(pos.x, pos.y)] = value; }
    void SetCell(int x, int y, const T& value) { cells[Index(x, y)] = value; }
    T GetCell(Platform::Vector2Int pos) const { return cells[Index(pos.x, pos.y)]; }
    T GetCell(int x, int y) const { return cells[Index(x, y)]; }

    // False, with T's default in value, when the position is off the board.
    bool TryGetCell(Platform::Vector2Int pos, T& value) const {
        return TryGetCell(pos.x, pos.y, value);
    }
    bool TryGetCell(int x, int y, T& value) const {
        if (description.IsOutOfBounds(x, y)) {
            value = T{};
            return false;
        }
        value = cells[Index(x, y)];
        return true;
    }

private:
    static std::size_t CellCount(const GridDescription& desc) {
        if (desc.size.x <= 0 || desc.size.y <= 0) return 0;
        return static_cast<std::size_t>(desc.size.x) * static_cast<std::size_t>(desc.size.y);
    }
    // An off-board position may still land on some cell; only one outside the store is caught.
    std::size_t Index(int x, int y) const {
        int idx = description.GridPosToIdx(x, y);
        KORVAN_ASSERT(idx >= 0 && static_cast<std::size_t>(idx) < cells.size(),
                      "cell index outside the grid's store");
        return static_cast<std::size_t>(idx);
    }
};

}  // namespace Korvan::Grid
