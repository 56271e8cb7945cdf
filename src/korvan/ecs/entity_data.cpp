// Taking and freeing entity slots.
#include "korvan/ecs/entity_data.h"

namespace Korvan::Ecs {

EntityDataList::EntityDataList(int initCapacity, int freeIndicesInitCapacity)
    : items(initCapacity), freeIndices(freeIndicesInitCapacity) {
    for (EntityData& slot : items.items)
        slot.componentBitSet = BitSetFactory::CreateComponentBitSet();
}

EntityData& EntityDataList::Add(int& idx) {
    if (freeIndices.numberOfItems == 0) {
        EntityData& slot = items.Add();
        // Slots beyond the initial capacity get their set on first use.
        if (slot.componentBitSet.NumberOfSets() == 0)
            slot.componentBitSet = BitSetFactory::CreateComponentBitSet();
        idx = items.numberOfItems - 1;
        return slot;
    }
    idx = freeIndices[--freeIndices.numberOfItems];
    EntityData& slot = items[idx];
    slot.generationId = -slot.generationId;
    return slot;
}

void EntityDataList::Free(int idx) {
    freeIndices.Add() = idx;
    EntityData& slot = items[idx];
    slot.generationId = ~slot.generationId;
    slot.archetype = nullptr;
    slot.archetypeIdx = -1;
    slot.flag = 0;
    slot.componentBitSet.ClearAll();
}

}  // namespace Korvan::Ecs
