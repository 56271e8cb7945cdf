// All archetypes of a world, found by component set: a fixed table of 128 bucket chains and
// a one-entry cache for the common case of the same set asked for again and again.
//
//   bool created = false;
//   Archetype* table = archetypeMap.GetArchetype(set, created);   // the same set: the same one
//   if (created) UpdateQueries(table);                             // what the world does next
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "korvan/ecs/archetype.h"
#include "korvan/ecs/bit_set.h"

namespace Korvan::Ecs {

class ArchetypeMap {
public:
    static constexpr int kNumberOfBuckets = 128;

    struct Node {
        Archetype* archetype;
        Node* next;
    };

    ArchetypeMap() = default;
    ArchetypeMap(const ArchetypeMap&) = delete;
    ArchetypeMap& operator=(const ArchetypeMap&) = delete;

    // The archetype of exactly this set, created (and reported) the first time it is asked for.
    [[nodiscard]] Archetype* GetArchetype(const BitSet& componentBitSet,
                                          bool& newArchetypeGenerated);

    // Creation order, which is each archetype's number; never shrinks.
    std::vector<std::unique_ptr<Archetype>> archetypes;
    std::array<Node*, kNumberOfBuckets> buckets{};
    Archetype* cachedArchetype = nullptr;

private:
    std::vector<std::unique_ptr<Node>> nodes_;
};

}  // namespace Korvan::Ecs
