// The condition of a query: the component types an entity must have and those it must not.
// Compared and hashed by value, so equal conditions share one query.
//
//   ComponentMask moving;                  // what Q().Include<Speed>().Exclude<Parked>() holds
//   moving.IncludeComponent(ComponentInfo<Speed>::Id());
//   moving.ExcludeComponent(ComponentInfo<Parked>::Id());
//   if (moving.IsCompatible(archetype.componentBitSet)) query.AddArchetype(&archetype);
#pragma once

#include <cstddef>

#include "korvan/ecs/bit_set.h"

namespace Korvan::Ecs {

class ComponentMask {
public:
    ComponentMask();

    void IncludeComponent(int componentPoolIdx) { includeComponentSet.SetBit(componentPoolIdx); }
    void ExcludeComponent(int componentPoolIdx) { excludeComponentSet.SetBit(componentPoolIdx); }

    // The empty mask accepts every set, the empty set included.
    [[nodiscard]] bool IsCompatible(const BitSet& componentBitSet) const {
        return includeComponentSet.IsSubsetOf(componentBitSet) &&
               !excludeComponentSet.AnyMatchingBits(componentBitSet);
    }

    int GetHashCode() const;
    bool Equals(const ComponentMask& other) const {
        return includeComponentSet.IsSame(other.includeComponentSet) &&
               excludeComponentSet.IsSame(other.excludeComponentSet);
    }
    bool operator==(const ComponentMask& other) const { return Equals(other); }
    ComponentMask Clone() const { return *this; }

    BitSet includeComponentSet;
    BitSet excludeComponentSet;
};

struct ComponentMaskHash {
    std::size_t operator()(const ComponentMask& mask) const {
        return static_cast<std::uint32_t>(mask.GetHashCode());
    }
};

}  // namespace Korvan::Ecs
