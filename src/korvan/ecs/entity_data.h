// The world's entity table: one slot per entity, reused through a free stack. Freeing a slot
// turns its generation g into -g - 1 and reuse negates it into g + 1, so stale handles never
// match a slot again.
#pragma once

#include "korvan/ecs/bit_set.h"
#include "korvan/ecs/ecs_dynamic_array.h"

namespace Korvan::Ecs {

class Archetype;

struct EntityData {
    // 0 or more while live, negative while free.
    int generationId = 0;
    Archetype* archetype = nullptr;
    // Row in archetype; -1 in a freed slot.
    int archetypeIdx = 0;
    // Owned by the slot for its whole life; freeing clears it.
    BitSet componentBitSet;
    // Free for the engine bridge; reset when the slot is freed.
    int flag = 0;
};

class EntityDataList {
public:
    // Capacities below 1 are raised to 1. Every initial slot gets its bit set now.
    EntityDataList(int initCapacity, int freeIndicesInitCapacity);

    // Takes a slot: the last one freed, else a new one at the end.
    EntityData& Add(int& idx);
    void Free(int idx);

    // No check against the number of slots in use.
    EntityData& operator[](int i) { return items[i]; }
    const EntityData& operator[](int i) const { return items[i]; }

    ECSDynamicArray<EntityData> items;
    ECSDynamicArray<int> freeIndices;
};

}  // namespace Korvan::Ecs
