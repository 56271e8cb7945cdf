// Mask construction and hashing.
#include "korvan/ecs/component_mask.h"

namespace Korvan::Ecs {

// Sizes both sets by the registry's word count, so making a mask can initialise the registry.
ComponentMask::ComponentMask()
    : includeComponentSet(BitSetFactory::CreateComponentBitSet()),
      excludeComponentSet(BitSetFactory::CreateComponentBitSet()) {}

// Including only id 1 or only id 33 hashes alike; Equals tells them apart.
int ComponentMask::GetHashCode() const {
    return static_cast<int>(
        CombineHash(static_cast<std::uint32_t>(BitSet::Hash(includeComponentSet)),
                    static_cast<std::uint32_t>(BitSet::Hash(excludeComponentSet))));
}

}  // namespace Korvan::Ecs
