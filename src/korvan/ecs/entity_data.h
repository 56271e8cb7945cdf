// The world's entity table: one slot per entity, reused through a free stack. Freeing a slot
// turns its generation g into -g - 1 and reuse negates it into g + 1, so stale handles never
// match a slot again. Slots live in pages that never move, so growing the table copies
// nothing, and a page is not cleared when it is allocated: a slot is written when taken.
//
//   int idx = 0;
//   EntityData& slot = slots.Add(idx);        // the world writes every field of a taken slot
//   slots.Free(idx);                          // generation g becomes -g - 1: old handles fail
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "korvan/ecs/ecs_dynamic_array.h"

namespace Korvan::Ecs {

// Sixteen bytes; the entity's component set is its archetype's.
struct EntityData {
    // 0 or more while live, negative while free.
    std::int32_t generationId;
    // Row in the archetype; -1 in a freed slot.
    std::int32_t archetypeIdx;
    // The archetype's number in its world; -1 for none (no component yet, or a free slot).
    std::int32_t archetypeNumber;
    // Command buffer playback's note of the entity's pending change; -1 otherwise.
    std::int32_t pending;
};

class EntityDataList {
public:
    static constexpr int kPageShift = 10;
    static constexpr int kPageSize = 1 << kPageShift;

    // Capacities below 1 are raised to 1; pages for initCapacity slots exist from the start.
    EntityDataList(int initCapacity, int freeIndicesInitCapacity);

    // Takes a slot: the last one freed, else a new one at the end.
    EntityData& Add(int& idx) {
        if (freeIndices.numberOfItems == 0) {
            idx = numberOfItems_++;
            if (static_cast<std::size_t>(idx >> kPageShift) == pages_.size()) AddPage();
            EntityData& slot = (*this)[idx];
            slot = EntityData{0, 0, -1, -1};
            return slot;
        }
        idx = freeIndices[--freeIndices.numberOfItems];
        EntityData& slot = (*this)[idx];
        slot.generationId = -slot.generationId;
        return slot;
    }
    void Free(int idx);

    // No check against the number of slots in use.
    EntityData& operator[](int i) {
        return pages_[static_cast<std::size_t>(i >> kPageShift)][i & (kPageSize - 1)];
    }
    const EntityData& operator[](int i) const {
        return pages_[static_cast<std::size_t>(i >> kPageShift)][i & (kPageSize - 1)];
    }

    // Slots ever taken (live and free).
    [[nodiscard]] int NumberOfItems() const { return numberOfItems_; }
    [[nodiscard]] std::size_t CapacityBytes() const;

    ECSDynamicArray<int> freeIndices;

private:
    void AddPage();

    std::vector<std::unique_ptr<EntityData[]>> pages_;
    int numberOfItems_ = 0;
};

}  // namespace Korvan::Ecs
