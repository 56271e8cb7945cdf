// Taking and freeing entity slots.
#include "korvan/ecs/entity_data.h"

#include <algorithm>

namespace Korvan::Ecs {

// Hands out entity slots, last freed first, and adds a page when a new index falls beyond the
// existing ones.
EntityDataList::EntityDataList(int initCapacity, int freeIndicesInitCapacity)
    : freeIndices(freeIndicesInitCapacity) {
    // Rounds up to whole pages: 1024 slots give 1 page, 1025 give 2.
    const int pages = (std::max(initCapacity, 1) + kPageSize - 1) / kPageSize;
    for (int p = 0; p < pages; ++p) AddPage();
}

void EntityDataList::AddPage() {
    pages_.push_back(std::make_unique_for_overwrite<EntityData[]>(kPageSize));
}

void EntityDataList::Free(int idx) {
    freeIndices.Add() = idx;
    EntityData& slot = (*this)[idx];
    // The complement is negative even for generation 0, which plain negation would leave looking
    // live.
    slot.generationId = ~slot.generationId;
    // Add changes only the generation of a reused slot, so the other fields are reset here.
    slot.archetypeNumber = -1;
    slot.archetypeIdx = -1;
    slot.pending = -1;
}

std::size_t EntityDataList::CapacityBytes() const {
    return pages_.size() * kPageSize * sizeof(EntityData) +
           pages_.capacity() * sizeof(std::unique_ptr<EntityData[]>) +
           static_cast<std::size_t>(freeIndices.Capacity()) * sizeof(int);
}

}  // namespace Korvan::Ecs
