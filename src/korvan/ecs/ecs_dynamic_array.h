// A contiguous array that doubles when full, for the core's bookkeeping lists. Elements are
// handed out by reference and reused: lowering numberOfItems drops them without clearing.
//
//   ECSDynamicArray<EntityId> destroyed(16);
//   destroyed.Add() = entity.id;                          // reused: write every field
//   for (int i = 0; i < destroyed.numberOfItems; ++i) Destroy(destroyed[i]);
//   destroyed.numberOfItems = 0;                          // emptied, capacity kept
#pragma once

#include <algorithm>
#include <vector>

#include "platform/log/assert.h"

namespace Korvan::Ecs {

template <class T>
class ECSDynamicArray {
public:
    // A capacity below 1 could never double, so it is raised to 1.
    explicit ECSDynamicArray(int initSize)
        : items(static_cast<std::size_t>(std::max(initSize, 1))) {}

    // The next element, not cleared: default on first use, else what an earlier use left.
    // Growth moves every element, so references taken before an Add are invalid after it.
    T& Add() {
        if (numberOfItems >= Capacity()) Grow();
        return items[static_cast<std::size_t>(numberOfItems++)];
    }

    // Bounded by the capacity only, not by numberOfItems.
    T& operator[](int i) {
        KORVAN_ASSERT(i >= 0 && i < Capacity(), "ECSDynamicArray index out of range");
        return items[static_cast<std::size_t>(i)];
    }
    const T& operator[](int i) const {
        KORVAN_ASSERT(i >= 0 && i < Capacity(), "ECSDynamicArray index out of range");
        return items[static_cast<std::size_t>(i)];
    }

    int Capacity() const { return static_cast<int>(items.size()); }

    // Length is the capacity; the first numberOfItems are in use.
    std::vector<T> items;
    int numberOfItems = 0;

private:
    void Grow() { items.resize(items.size() * 2); }
};

}  // namespace Korvan::Ecs
