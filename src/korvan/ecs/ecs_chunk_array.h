// An array of fixed-size chunks that grows by whole chunks and never moves an element, so
// references into it survive growth. Component values live here.
#pragma once

#include <bit>
#include <memory>
#include <vector>

#include "platform/log/assert.h"

namespace Korvan::Ecs {

template <class T>
class ECSChunkArray {
public:
    // chunkSize must be a power of two (indexing is a shift and a mask); below 1 it becomes 1.
    ECSChunkArray(int chunkSize, int nChunks)
        : chunkSize(chunkSize < 1 ? 1 : chunkSize),
          chunkShift_(std::countr_zero(static_cast<unsigned>(this->chunkSize))) {
        KORVAN_ASSERT(std::has_single_bit(static_cast<unsigned>(this->chunkSize)),
                      "ECSChunkArray chunk size must be a power of two");
        itemArrays.reserve(static_cast<std::size_t>(nChunks > 0 ? nChunks : 1));
        for (int c = 0; c < nChunks; ++c) AddChunk();
    }

    // The next element, not cleared.
    T& Add() {
        if (numberOfItems >= NumberOfChunks() * chunkSize) AddChunk();
        return (*this)[numberOfItems++];
    }

    T& operator[](int i) {
        KORVAN_ASSERT(i >= 0 && i < NumberOfChunks() * chunkSize,
                      "ECSChunkArray index out of range");
        return itemArrays[static_cast<std::size_t>(i >> chunkShift_)][i & (chunkSize - 1)];
    }
    const T& operator[](int i) const {
        KORVAN_ASSERT(i >= 0 && i < NumberOfChunks() * chunkSize,
                      "ECSChunkArray index out of range");
        return itemArrays[static_cast<std::size_t>(i >> chunkShift_)][i & (chunkSize - 1)];
    }

    // Start of chunk c: chunkSize contiguous elements that stay put for the array's life.
    T* Chunk(int c) { return itemArrays[static_cast<std::size_t>(c)].get(); }

    int NumberOfChunks() const { return static_cast<int>(itemArrays.size()); }

    std::vector<std::unique_ptr<T[]>> itemArrays;
    int numberOfItems = 0;
    int chunkSize;

private:
    void AddChunk() {
        itemArrays.push_back(std::make_unique<T[]>(static_cast<std::size_t>(chunkSize)));
    }

    int chunkShift_;
};

}  // namespace Korvan::Ecs
