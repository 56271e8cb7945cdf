// Structural changes recorded while the world is locked, played back in one batch when the
// outermost iteration ends: destructions first, then the component sets of every recorded
// addition and removal, then one archetype move per changed entity, then the values.
#pragma once

#include <memory>
#include <vector>

#include "korvan/ecs/component_id_manager.h"
#include "korvan/ecs/ecs_dynamic_array.h"
#include "korvan/ecs/entity.h"
#include "korvan/ecs/operation_pool.h"

namespace Korvan::Ecs {

class World;

struct ComponentOperation {
    IOperationPool* operationPool = nullptr;
    int dataIdx = 0;
    EntityId entityId;
};

class EntityCommandBuffer {
public:
    explicit EntityCommandBuffer(World& world);
    EntityCommandBuffer(const EntityCommandBuffer&) = delete;
    EntityCommandBuffer& operator=(const EntityCommandBuffer&) = delete;

    template <class T>
    void AddComponent(EntityId entity, const T& component) {
        AddOperationPool<T>& pool = GetAddOperationPool<T>();
        const int idx = pool.Add(AddComponentOperation<T>{component, false});
        componentOperations.Add() = ComponentOperation{&pool, idx, entity};
    }

    template <class T>
    void RemoveComponent(EntityId entity) {
        RemoveOperationPool<T>& pool = GetRemoveOperationPool<T>();
        const int idx = pool.Add(RemoveComponentOperation<T>{});
        componentOperations.Add() = ComponentOperation{&pool, idx, entity};
    }

    void DestroyEntity(EntityId entity) { destroyedEntities.Add() = entity; }

    // Plays everything back and empties the buffer; the world is unlocked throughout.
    void ExecuteOperations();

    template <class T>
    AddOperationPool<T>& GetAddOperationPool() {
        return Pool<AddOperationPool<T>>(addOperationPoolMap, ComponentInfo<T>::Id());
    }
    template <class T>
    RemoveOperationPool<T>& GetRemoveOperationPool() {
        return Pool<RemoveOperationPool<T>>(removeOperationPoolMap, ComponentInfo<T>::Id());
    }

    // Indexed by component id; entries are created on the type's first recorded operation.
    std::vector<std::unique_ptr<IOperationPool>> addOperationPoolMap;
    std::vector<std::unique_ptr<IOperationPool>> removeOperationPoolMap;
    ECSDynamicArray<EntityId> destroyedEntities;
    ECSDynamicArray<EntityId> changedEntities;
    // Additions and removals of all types, in call order.
    ECSDynamicArray<ComponentOperation> componentOperations;
    World* world;
    // Every pool that took part in a playback; each is listed once.
    std::vector<IOperationPool*> usedOperationPools;

private:
    // Playback walks the lists it would append to; a hook that started an iteration during
    // playback would corrupt them.
    bool playingBack_ = false;

    template <class P>
    static P& Pool(std::vector<std::unique_ptr<IOperationPool>>& map, int id) {
        KORVAN_ASSERT(id < static_cast<int>(map.size()),
                      "component id beyond the command buffer's table");
        std::unique_ptr<IOperationPool>& entry = map[static_cast<std::size_t>(id)];
        if (!entry) entry = std::make_unique<P>();
        return static_cast<P&>(*entry);
    }
};

}  // namespace Korvan::Ecs
