// CellOrder: a lazy walk over every cell of a board in one fixed order (rows from the top,
// columns from the left...), worked out position by position from a start cell and two steps.
// Grid fall walks the board front-most item first, whichever way its items travel.
#pragma once

#include <cstddef>
#include <iterator>

#include "platform/math/vector2_int.h"

namespace Korvan::Grid {

class CellOrder {
public:
    // Position i is first + (i % inner) * innerStep + (i / inner) * outerStep, for i < count.
    struct Steps {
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

    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Platform::Vector2Int;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = Platform::Vector2Int;

        iterator() = default;
        iterator(Steps steps, int i) : steps_(steps), i_(i) {}
        Platform::Vector2Int operator*() const { return steps_.At(i_); }
        iterator& operator++() {
            ++i_;
            return *this;
        }
        iterator operator++(int) {
            iterator before = *this;
            ++i_;
            return before;
        }
        bool operator==(const iterator& o) const { return i_ == o.i_; }

    private:
        Steps steps_;
        int i_ = 0;
    };

    CellOrder() = default;
    // An empty walk when inner or count is below 1.
    CellOrder(Steps steps, int count)
        : steps_(steps), count_(steps.inner < 1 || count < 0 ? 0 : count) {}

    iterator begin() const { return {steps_, 0}; }
    iterator end() const { return {steps_, count_}; }
    int size() const { return count_; }

private:
    Steps steps_;
    int count_ = 0;
};

}  // namespace Korvan::Grid
