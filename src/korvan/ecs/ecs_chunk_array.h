// An array of fixed-size chunks that grows by whole chunks and never moves an element, so
// references into it survive growth. Component values live here.
//
// Chunks are carved from slabs that double in size (up to about 2 MiB): one chunk per slab
// would scatter a long column over the heap, and walking scattered 64-element pieces costs
// several times a contiguous walk. A small array still allocates exactly one chunk.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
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
        if (nChunks > 0) {
            AddSlab(nChunks);
            for (int c = 0; c < nChunks; ++c) TakeChunk();
        }
    }

    ECSChunkArray(ECSChunkArray&&) noexcept = default;
    ECSChunkArray& operator=(ECSChunkArray&&) noexcept = default;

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
    T* Chunk(int c) { return itemArrays[static_cast<std::size_t>(c)]; }

    int NumberOfChunks() const { return static_cast<int>(itemArrays.size()); }

    // Chunk starts, in index order; the table grows by one entry per chunk.
    std::vector<T*> itemArrays;
    int numberOfItems = 0;
    int chunkSize;

private:
    static constexpr std::size_t kMaxSlabBytes = std::size_t{2} << 20;

    void AddChunk() {
        if (spareChunks_ == 0) {
            const int maxChunks =
                std::max(1, static_cast<int>(kMaxSlabBytes /
                                             (sizeof(T) * static_cast<std::size_t>(chunkSize))));
            AddSlab(std::clamp(NumberOfChunks(), 1, maxChunks));
        }
        TakeChunk();
    }

    void AddSlab(int chunks) {
        slabs_.push_back(std::make_unique<T[]>(static_cast<std::size_t>(chunks) *
                                               static_cast<std::size_t>(chunkSize)));
        nextChunk_ = slabs_.back().get();
        spareChunks_ = chunks;
    }

    void TakeChunk() {
        itemArrays.push_back(nextChunk_);
        nextChunk_ += chunkSize;
        --spareChunks_;
    }

    int chunkShift_;
    std::vector<std::unique_ptr<T[]>> slabs_;
    T* nextChunk_ = nullptr;
    int spareChunks_ = 0;
};

}  // namespace Korvan::Ecs
