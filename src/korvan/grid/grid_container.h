// One value per cell of a board, stored row by row from the bottom (cell (x, y) at index
// x + y * size.x). GetCell/SetCell trust the caller to stay on the board; TryGetCell checks.
//
//   GridContainer<Ecs::Entity> cells(GridDescription{{4, 12}, {2, 2}});
//   cells.SetCell({1, 3}, car);
//   Ecs::Entity there = Ecs::Entity::Null;
//   if (cells.TryGetCell({5, 3}, there)) Use(there);   // false: off the board
//
// A board of entity handles also keeps one bit per cell, set while the cell holds an entity, so
// a walk over a big, sparse board visits the occupied cells only (NextFilled). Write cells
// through SetCell so the bits stay true; `cells` is there to be read.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "korvan/ecs/entity.h"
#include "korvan/grid/grid_description.h"
#include "platform/log/assert.h"
#include "platform/math/vector2_int.h"

namespace Korvan::Grid {

template <class T>
class GridContainer {
public:
    // Boards of entities keep their occupancy bits; the null entity is an empty cell.
    static constexpr bool kTracksFilled = std::is_same_v<T, Ecs::Entity>;

    GridDescription description;
    std::vector<T> cells;

    GridContainer() = default;
    // Every cell starts as T's default value (for entity handles that is not the null entity).
    explicit GridContainer(const GridDescription& desc)
        : description(desc), cells(CellCount(desc)) {
        if constexpr (kTracksFilled) {
            filled_.assign((cells.size() + 63) / 64, 0);
            for (std::size_t i = 0; i < cells.size(); ++i) MarkFilled(i, cells[i]);
        }
    }

    void SetCell(Platform::Vector2Int pos, const T& value) { Write(Index(pos.x, pos.y), value); }
    void SetCell(int x, int y, const T& value) { Write(Index(x, y), value); }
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

    // The first index in [from, end) whose cell holds an entity, or end; read as the cells are
    // now, so a walk that moves items as it goes sees each cell as it is when it gets there.
    std::size_t NextFilled(std::size_t from, std::size_t end) const requires kTracksFilled {
        while (from < end) {
            const std::size_t word = from / 64;
            const std::uint64_t bits = filled_[word] >> (from % 64);
            if (bits != 0) {
                const std::size_t at = from + static_cast<std::size_t>(std::countr_zero(bits));
                return at < end ? at : end;
            }
            from = (word + 1) * 64;
        }
        return end;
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
    void Write(std::size_t index, const T& value) {
        cells[index] = value;
        if constexpr (kTracksFilled) MarkFilled(index, value);
    }
    void MarkFilled(std::size_t index, const T& value) requires kTracksFilled {
        const std::uint64_t bit = std::uint64_t{1} << (index % 64);
        if (value.IsNull()) {
            filled_[index / 64] &= ~bit;
        } else {
            filled_[index / 64] |= bit;
        }
    }

    std::vector<std::uint64_t> filled_;
};

}  // namespace Korvan::Grid
