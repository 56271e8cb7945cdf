// Bit set construction, the word count of component sets and the hash mixers.
#include "korvan/ecs/bit_set.h"

#include "korvan/ecs/component_id_manager.h"

namespace Korvan::Ecs {

BitSet::BitSet(int numberOfSets) : numberOfSets_(numberOfSets) {
    KORVAN_ASSERT(numberOfSets >= 0 && numberOfSets <= kMaxSets, "too many words for a bit set");
}

std::uint32_t MixHash(std::uint32_t value) {
    // Murmur3's finaliser: every input bit reaches every output bit.
    value ^= value >> 16;
    value *= 0x85ebca6bu;
    value ^= value >> 13;
    value *= 0xc2b2ae35u;
    value ^= value >> 16;
    return value;
}

std::uint32_t CombineHash(std::uint32_t first, std::uint32_t second) {
    std::uint32_t h = 0x2f0b3c1du;
    h = MixHash(h ^ first);
    h = MixHash(h + 0x9e3779b9u + second);
    return h;
}

int BitSetFactory::ComponentNumberOfSets() {
    if (singleMaskLength == -1)
        singleMaskLength = NumberOfSetsFor(ComponentIdManager::NumberOfComponents());
    return singleMaskLength;
}

}  // namespace Korvan::Ecs
