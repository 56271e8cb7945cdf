// Archetype lookup by component set.
#include "korvan/ecs/archetype_map.h"

#include <limits>

namespace Korvan::Ecs {

// Finds the archetype of a set, trying the last one returned, then one bucket chain, and creates
// it at the chain's end if both fail. The hash only picks the bucket: sets holding just id 1 or
// just id 33 share one, so IsSame decides.
Archetype* ArchetypeMap::GetArchetype(const BitSet& componentBitSet, bool& newArchetypeGenerated) {
    newArchetypeGenerated = false;
    if (cachedArchetype != nullptr && cachedArchetype->componentBitSet.IsSame(componentBitSet))
        return cachedArchetype;

    int h = static_cast<int>(MixHash(static_cast<std::uint32_t>(BitSet::Hash(componentBitSet))));
    // The most negative value has no negation; it lands in bucket 0 like its unsigned self.
    if (h == std::numeric_limits<int>::min()) h = 0;
    if (h < 0) h = -h;
    // Points at the link rather than the node, so a failed walk ends on the null slot where the
    // new node goes, even in an empty bucket.
    Node** link = &buckets[static_cast<std::size_t>(h % kNumberOfBuckets)];
    for (; *link != nullptr; link = &(*link)->next) {
        if ((*link)->archetype->componentBitSet.IsSame(componentBitSet)) {
            cachedArchetype = (*link)->archetype;
            return cachedArchetype;
        }
    }

    // The size is read before the push, so the number equals the archetype's index.
    archetypes.push_back(
        std::make_unique<Archetype>(componentBitSet, static_cast<int>(archetypes.size())));
    nodes_.push_back(std::make_unique<Node>(Node{archetypes.back().get(), nullptr}));
    *link = nodes_.back().get();
    newArchetypeGenerated = true;
    cachedArchetype = archetypes.back().get();
    return cachedArchetype;
}

}  // namespace Korvan::Ecs
