// A table of all entities of a world that have exactly one set of component types: one pool
// column per type, in ascending id order, and one entity list; row r belongs to entities[r].
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "korvan/ecs/bit_set.h"
#include "korvan/ecs/component_id_manager.h"
#include "korvan/ecs/component_pool.h"
#include "korvan/ecs/ecs_dynamic_array.h"
#include "korvan/ecs/entity.h"

namespace Korvan::Ecs {

class Archetype {
public:
    // Takes its own copy of the set; one empty pool per set bit.
    explicit Archetype(const BitSet& componentBitSet);

    // None when the archetype lacks the type.
    [[nodiscard]] IComponentPool* GetComponentPool(int componentId) const {
        for (std::size_t k = 0; k < componentIds.size(); ++k)
            if (componentIds[k] == componentId) return componentPools[k].get();
        return nullptr;
    }
    template <class T>
    [[nodiscard]] ComponentPool<T>* GetComponentPool() const {
        return static_cast<ComponentPool<T>*>(GetComponentPool(ComponentInfo<T>::Id()));
    }

    EntityId EntityIdAt(int row) const { return entities[row].id; }

    // The short type names, each followed by ",".
    std::string ToString() const;

    const BitSet componentBitSet;
    ECSDynamicArray<Entity> entities;
    std::vector<std::unique_ptr<IComponentPool>> componentPools;
    std::vector<int> componentIds;
};

}  // namespace Korvan::Ecs
