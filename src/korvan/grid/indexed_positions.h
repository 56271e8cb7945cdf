// IndexedPositions: a lazy range of cell positions, the i-th worked out on demand by a small
// layout value (anything with `Platform::Vector2Int At(int i) const`). Iterators carry a copy of
// the layout, so they outlive the range; every range-for starts again from the first.
//
//   struct Diagonal {
//       Platform::Vector2Int At(int i) const { return {i, i}; }
//   };
//   for (Platform::Vector2Int cell : IndexedPositions<Diagonal>(Diagonal{}, 4)) Mark(cell);
#pragma once

#include <cstddef>
#include <iterator>

#include "platform/math/vector2_int.h"

namespace Korvan::Grid {

template <class Layout>
class IndexedPositions {
public:
    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Platform::Vector2Int;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = Platform::Vector2Int;

        iterator() = default;
        iterator(Layout layout, int i) : layout_(layout), i_(i) {}
        Platform::Vector2Int operator*() const { return layout_.At(i_); }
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
        Layout layout_{};
        int i_ = 0;
    };

    IndexedPositions() = default;
    // A negative count is an empty range.
    IndexedPositions(Layout layout, int count) : layout_(layout), count_(count < 0 ? 0 : count) {}

    iterator begin() const { return {layout_, 0}; }
    iterator end() const { return {layout_, count_}; }
    int size() const { return count_; }

private:
    Layout layout_{};
    int count_ = 0;
};

}  // namespace Korvan::Grid
