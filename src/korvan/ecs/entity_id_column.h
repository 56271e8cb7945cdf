// The entity column of an archetype: row r's id, kept as two columns of slot indices and
// generations that grow in step, so a walk that reads only the indices never loads the
// generations (a million rows is then 4 MB of ids to stream instead of 8).
//
//   EntityIdColumn ids(1);                 // one chunk of rows made at once
//   ids.AddChunk();                        // 64 more rows of room
//   ids.numberOfItems = 2;
//   ids[1] = EntityId{7, 3};               // both halves written
//   const EntityId id = ids[1];            // both halves read
//   const std::int32_t* idx = ids.Indices(0);   // rows 0..63 of chunk 0, side by side
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "korvan/ecs/ecs_chunk_array.h"
#include "korvan/ecs/entity.h"

namespace Korvan::Ecs {

class EntityIdColumn {
public:
    static constexpr int kChunkShift = Detail::ChunkTable::kChunkShift;
    static constexpr int kChunkSize = Detail::ChunkTable::kChunkSize;

    // One row as a value: read and written like an EntityId.
    class Row {
    public:
        Row(std::int32_t& idx, std::int32_t& generation) : idx_(idx), generation_(generation) {}
        Row(const Row&) = default;
        // Writes the id, not the reference.
        Row& operator=(const Row& other) { return *this = static_cast<EntityId>(other); }
        Row& operator=(EntityId id) {
            idx_ = id.idx;
            generation_ = id.generationId;
            return *this;
        }
        operator EntityId() const { return EntityId{idx_, generation_}; }

    private:
        std::int32_t& idx_;
        std::int32_t& generation_;
    };

    // With nChunks chunks of rows made at once.
    explicit EntityIdColumn(int nChunks) : indices_(nChunks), generations_(nChunks) {}

    Row operator[](int i) { return Row(indices_[i], generations_[i]); }
    EntityId operator[](int i) const { return EntityId{indices_[i], generations_[i]}; }

    // Chunk c's slot indices and generations: kChunkSize of each, side by side, never moved.
    [[nodiscard]] const std::int32_t* Indices(int c) const { return indices_.Chunk(c); }
    [[nodiscard]] const std::int32_t* Generations(int c) const { return generations_.Chunk(c); }

    // Rows first..first+n-1 take the ids; the rows must exist.
    void Write(int first, const EntityId* ids, int n) {
        Detail::ForEachStretch(first, n, [&](int i, int stretch) {
            std::int32_t* idx = &indices_[first + i];
            std::int32_t* generation = &generations_[first + i];
            for (int k = 0; k < stretch; ++k) {
                idx[k] = ids[i + k].idx;
                generation[k] = ids[i + k].generationId;
            }
        });
    }
    // Rows first..first+n-1 take the ids of `from`'s rows row..row+n-1: one copy per half and
    // per stretch that stays inside a chunk on both sides.
    void Copy(int first, const EntityIdColumn& from, int row, int n) {
        Detail::ForEachStretch(first, row, n, [&](int i, int stretch) {
            const std::size_t bytes = static_cast<std::size_t>(stretch) * sizeof(std::int32_t);
            std::memcpy(&indices_[first + i], &from.indices_[row + i], bytes);
            std::memcpy(&generations_[first + i], &from.generations_[row + i], bytes);
        });
    }

    void AddChunk() {
        indices_.AddChunk();
        generations_.AddChunk();
    }
    [[nodiscard]] int Capacity() const { return indices_.Capacity(); }
    [[nodiscard]] std::size_t CapacityBytes() const {
        return indices_.CapacityBytes() + generations_.CapacityBytes();
    }

    // Rows in use, at the front. Users lower it directly to drop rows from the end.
    int numberOfItems = 0;

private:
    ECSChunkArray<std::int32_t> indices_;
    ECSChunkArray<std::int32_t> generations_;
};

}  // namespace Korvan::Ecs
