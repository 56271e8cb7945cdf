// DynamicArray<T>: a growable array of value records filled in place. Add() hands out the next
// slot by reference, growth doubles the storage, and clearing keeps the slots for reuse, so a
// steady state allocates nothing.
//
//   DynamicArray<Hit> hits(16);
//   Hit& hit = hits.Add();                    // the next slot, written in place
//   hit.entity = car;
//   for (int i = 0; i < hits.numberOfItems; ++i) Use(hits[i]);
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/log/assert.h"

namespace Korvan::Core {

template <class T>
class DynamicArray {
public:
    // Slot storage; its length is the capacity. Slots at and beyond the count hold stale values.
    std::vector<T> items;
    int numberOfItems = 0;

    // At least one slot, so that doubling always grows.
    explicit DynamicArray(int initSize = 4)
        : items(static_cast<std::size_t>(std::max(initSize, 1))) {}

    // The next slot, not cleared: it holds whatever was last stored there; the caller fills it.
    T& Add() {
        if (numberOfItems == static_cast<int>(items.size())) items.resize(items.size() * 2);
        return items[static_cast<std::size_t>(numberOfItems++)];
    }
    void Add(const T& item) { Add() = item; }

    T& operator[](int i) {
        KORVAN_ASSERT(i >= 0 && i < numberOfItems, "DynamicArray index out of range");
        return items[static_cast<std::size_t>(i)];
    }
    const T& operator[](int i) const {
        KORVAN_ASSERT(i >= 0 && i < numberOfItems, "DynamicArray index out of range");
        return items[static_cast<std::size_t>(i)];
    }

    // Keeps the order of the rest.
    void RemoveAt(int idx) {
        KORVAN_ASSERT(idx >= 0 && idx < numberOfItems, "DynamicArray index out of range");
        --numberOfItems;
        auto first = items.begin() + idx;
        std::move(first + 1, items.begin() + numberOfItems + 1, first);
    }

    void Insert(int index, T item) {
        KORVAN_ASSERT(index >= 0 && index <= numberOfItems, "DynamicArray index out of range");
        Add();
        auto first = items.begin() + index;
        std::move_backward(first, items.begin() + numberOfItems - 1, items.begin() + numberOfItems);
        *first = std::move(item);
    }

    int Count() const { return numberOfItems; }
    bool IsReadOnly() const { return false; }

    // The first count slots into `array` from `arrayIndex` on.
    void CopyTo(std::span<T> array, int arrayIndex) const {
        KORVAN_ASSERT(
            arrayIndex >= 0 && static_cast<std::size_t>(arrayIndex) + numberOfItems <= array.size(),
            "DynamicArray::CopyTo: destination too short");
        std::copy(items.begin(), items.begin() + numberOfItems, array.begin() + arrayIndex);
    }

    int IndexOf(const T& item) const {
        for (int i = 0; i < numberOfItems; ++i) {
            if (items[static_cast<std::size_t>(i)] == item) return i;
        }
        return -1;
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    bool Remove(const T& item) {
        int idx = IndexOf(item);
        if (idx < 0) return false;
        RemoveAt(idx);
        return true;
    }

    // The slots stay as they are, ready to be handed out again.
    void Clear() { numberOfItems = 0; }

    std::string ToString() const { return fmt::format("DynamicArray[{0}]", numberOfItems); }

    // Walks slots 0 .. count - 1, reading the count and the storage afresh on every step, so
    // the array may grow or shrink while it is walked.
    template <class Array, class Item>
    class BasicIterator {
    public:
        BasicIterator(Array* array, int index) : array_(array), index_(index) {}
        Item& operator*() const { return array_->items[static_cast<std::size_t>(index_)]; }
        Item* operator->() const { return &**this; }
        BasicIterator& operator++() {
            ++index_;
            return *this;
        }
        bool operator!=(const BasicIterator&) const { return index_ < array_->numberOfItems; }
        bool operator==(const BasicIterator& other) const { return !(*this != other); }

    private:
        Array* array_;
        int index_;
    };
    using iterator = BasicIterator<DynamicArray, T>;
    using const_iterator = BasicIterator<const DynamicArray, const T>;

    iterator begin() { return {this, 0}; }
    iterator end() { return {this, 0}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, 0}; }
};

}  // namespace Korvan::Core
