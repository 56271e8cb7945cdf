// An array of fixed-size chunks that grows by whole chunks and never moves an element, so
// references into it survive growth. Component values and archetype rows live here.
//
// Chunks are carved from slabs that double in size (up to 256 KiB): one chunk per slab would
// scatter a long column over the heap, and walking scattered 64-element pieces costs several
// times a contiguous walk; a cap keeps the unused end of the last slab small. A small array
// still allocates exactly one chunk.
//
//   ECSChunkArray<Speed> speeds(1);         // chunks of 64, one made at once
//   Speed& first = speeds.Add();            // not cleared; `first` stays valid as it grows
//   const Speed* chunk = speeds.Chunk(0);   // rows 0..63 side by side, for a tight loop
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/log/assert.h"

namespace Korvan::Ecs {

namespace Detail {

// The untyped side of a chunk array: archetype moves copy rows of any column through it.
class ChunkTable {
public:
    // Every chunk array of the framework has chunks of one size, known to the compiler, so
    // finding an element is a shift and a mask: archetype columns share it to grow in step.
    static constexpr int kChunkShift = 6;
    static constexpr int kChunkSize = 1 << kChunkShift;

    ChunkTable(std::size_t elementSize, void (*addChunk)(ChunkTable&))
        : elementSize_(elementSize), addChunk_(addChunk) {}
    ChunkTable(ChunkTable&&) noexcept = default;
    ChunkTable& operator=(ChunkTable&&) noexcept = default;

    // Appends one element, not written; a full array first gains a chunk.
    void AddUnwritten() {
        if (numberOfItems == capacity_) addChunk_(*this);
        ++numberOfItems;
    }
    // Appends n elements, not written.
    void AddUnwritten(int n) {
        while (capacity_ - numberOfItems < n) addChunk_(*this);
        numberOfItems += n;
    }

    [[nodiscard]] std::byte* ElementBytes(int i) const {
        KORVAN_ASSERT(i >= 0 && i < capacity_, "ECSChunkArray index out of range");
        return chunks_[static_cast<std::size_t>(i >> kChunkShift)] +
               static_cast<std::size_t>(i & (kChunkSize - 1)) * elementSize_;
    }

    // Adds one chunk at the end.
    void AddChunk() { addChunk_(*this); }
    // The chunk starts; valid until the next chunk is added.
    [[nodiscard]] std::byte* const* Chunks() const { return chunks_.data(); }

    [[nodiscard]] int NumberOfChunks() const { return static_cast<int>(chunks_.size()); }
    [[nodiscard]] int Capacity() const { return capacity_; }

    // Elements in use, at the front. Users lower it directly to drop elements from the end.
    int numberOfItems = 0;

protected:
    // Chunk starts, in index order; the table grows by one entry per chunk.
    std::vector<std::byte*> chunks_;
    int capacity_ = 0;
    std::size_t elementSize_;
    void (*addChunk_)(ChunkTable&);
};

// Calls f(i, stretch) for the rows first + i .. first + i + stretch - 1, in order, each stretch
// inside one chunk: rows that lie side by side, for one copy or a tight loop.
template <class F>
void ForEachStretch(int first, int n, F&& f) {
    for (int i = 0; i < n;) {
        const int r = first + i;
        const int stretch =
            std::min(n - i, ChunkTable::kChunkSize - (r & (ChunkTable::kChunkSize - 1)));
        f(i, stretch);
        i += stretch;
    }
}

// The same over two ranges at once, rows to + i and from + i: each stretch stays inside one
// chunk on both sides.
template <class F>
void ForEachStretch(int to, int from, int n, F&& f) {
    constexpr int kChunk = ChunkTable::kChunkSize;
    for (int i = 0; i < n;) {
        const int stretch = std::min(
            {n - i, kChunk - ((to + i) & (kChunk - 1)), kChunk - ((from + i) & (kChunk - 1))});
        f(i, stretch);
        i += stretch;
    }
}

}  // namespace Detail

template <class T>
class ECSChunkArray : public Detail::ChunkTable {
public:
    // With nChunks chunks made at once.
    explicit ECSChunkArray(int nChunks) : ChunkTable(sizeof(T), &ECSChunkArray::GrowByChunk) {
        if (nChunks > 0) {
            AddSlab(nChunks);
            for (int c = 0; c < nChunks; ++c) TakeChunk();
        }
    }

    ECSChunkArray(ECSChunkArray&&) noexcept = default;
    ECSChunkArray& operator=(ECSChunkArray&&) noexcept = default;

    // The next element, not cleared.
    T& Add() {
        AddUnwritten();
        return (*this)[numberOfItems - 1];
    }

    T& operator[](int i) {
        KORVAN_ASSERT(i >= 0 && i < capacity_, "ECSChunkArray index out of range");
        return Chunk(i >> kChunkShift)[i & (kChunkSize - 1)];
    }
    const T& operator[](int i) const {
        KORVAN_ASSERT(i >= 0 && i < capacity_, "ECSChunkArray index out of range");
        return Chunk(i >> kChunkShift)[i & (kChunkSize - 1)];
    }

    // Start of chunk c: kChunkSize contiguous elements that stay put for the array's life.
    T* Chunk(int c) { return reinterpret_cast<T*>(chunks_[static_cast<std::size_t>(c)]); }
    const T* Chunk(int c) const {
        return reinterpret_cast<const T*>(chunks_[static_cast<std::size_t>(c)]);
    }

    // Bytes held: every slab and the chunk table.
    [[nodiscard]] std::size_t CapacityBytes() const {
        return slabElements_ * sizeof(T) + chunks_.capacity() * sizeof(std::byte*) +
               slabs_.capacity() * sizeof(std::unique_ptr<T[]>);
    }

private:
    static constexpr std::size_t kMaxSlabBytes = std::size_t{256} << 10;

    static void GrowByChunk(ChunkTable& table) {
        auto& self = static_cast<ECSChunkArray&>(table);
        if (self.spareChunks_ == 0) {
            const int maxChunks =
                std::max(1, static_cast<int>(kMaxSlabBytes /
                                             (sizeof(T) * static_cast<std::size_t>(kChunkSize))));
            self.AddSlab(std::clamp(self.NumberOfChunks(), 1, maxChunks));
        }
        self.TakeChunk();
    }

    void AddSlab(int chunks) {
        const std::size_t elements =
            static_cast<std::size_t>(chunks) * static_cast<std::size_t>(kChunkSize);
        slabs_.push_back(std::make_unique<T[]>(elements));
        slabElements_ += elements;
        nextChunk_ = slabs_.back().get();
        spareChunks_ = chunks;
    }

    void TakeChunk() {
        chunks_.push_back(reinterpret_cast<std::byte*>(nextChunk_));
        nextChunk_ += kChunkSize;
        --spareChunks_;
        capacity_ += kChunkSize;
    }

    std::vector<std::unique_ptr<T[]>> slabs_;
    std::size_t slabElements_ = 0;
    T* nextChunk_ = nullptr;
    int spareChunks_ = 0;
};

}  // namespace Korvan::Ecs
