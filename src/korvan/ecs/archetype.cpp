// Archetype construction and text.
#include "korvan/ecs/archetype.h"

namespace Korvan::Ecs {

Archetype::Archetype(const BitSet& componentBitSet)
    : componentBitSet(componentBitSet.Clone()), entities(32) {
    const int n = this->componentBitSet.NumberOfSetBits();
    componentPools.reserve(static_cast<std::size_t>(n));
    componentIds.reserve(static_cast<std::size_t>(n));
    for (int id : this->componentBitSet.Iterate()) {
        componentPools.push_back(ComponentIdManager::GetComponentPoolType(id)());
        componentIds.push_back(id);
    }
}

std::string Archetype::ToString() const {
    return ComponentIdManager::GetComponentNames(componentIds);
}

}  // namespace Korvan::Ecs
