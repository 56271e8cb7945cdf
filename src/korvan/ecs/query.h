// The archetypes that satisfy one condition, kept up to date as the world creates new ones.
// One per distinct mask per world; a filter run finds it by the mask's value.
//
//   // A filter run (filter.h) finds its query by its condition, then walks its archetypes:
//   Query* q = GetQuery(filter.componentMask);
//   for (Archetype* archetype : q->archetypes) total += archetype->Count();
#pragma once

#include <string>
#include <vector>

#include "korvan/ecs/component_mask.h"

namespace Korvan::Ecs {

class Archetype;

class Query {
public:
    explicit Query(const ComponentMask& componentMask) : componentMask(componentMask.Clone()) {}

    void AddArchetype(Archetype* archetype) {
        archetypes.push_back(archetype);
        archetypeEntityNumberBuffer.push_back(0);
    }

    // "Query +A,B, -C, 2 archetypes" for debugging.
    std::string ToString() const;
    [[nodiscard]] std::size_t CapacityBytes() const {
        return sizeof(*this) + archetypes.capacity() * sizeof(Archetype*) +
               archetypeEntityNumberBuffer.capacity() * sizeof(int);
    }

    const ComponentMask componentMask;
    // Archetype creation order.
    std::vector<Archetype*> archetypes;
    // Row counts captured at the start of the latest iteration, one per archetype.
    std::vector<int> archetypeEntityNumberBuffer;
};

}  // namespace Korvan::Ecs
