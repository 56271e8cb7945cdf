// The world of one level: its entities, their components stored in archetypes, the queries
// filters run on, the command buffer that defers structural changes during iterations, and
// the shared objects injected for the systems. Building filters (world.Q()) is in filter.h.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "korvan/ecs/archetype.h"
#include "korvan/ecs/archetype_map.h"
#include "korvan/ecs/component_id_manager.h"
#include "korvan/ecs/component_mask.h"
#include "korvan/ecs/entity.h"
#include "korvan/ecs/entity_command_buffer.h"
#include "korvan/ecs/entity_data.h"
#include "korvan/ecs/query.h"
#include "korvan/ecs/type_key.h"
#include "platform/log/assert.h"

namespace Korvan::Ecs {

class Filter;
class World;

namespace Detail {
// Where an entity's values live: its archetype and row.
struct Row {
    Archetype* archetype = nullptr;
    int row = 0;
};

// The world's insides, for the parts of the framework that fill rows themselves (the engine
// bridge's binding) and for tests that check the bookkeeping.
struct WorldAccess {
    static EntityDataList& Slots(World& world);
    static const EntityDataList& Slots(const World& world);
    static ArchetypeMap& Archetypes(World& world);
    static const std::vector<std::unique_ptr<Query>>& Queries(const World& world);
    static EntityCommandBuffer& CommandBuffer(World& world);
    static int LockCount(const World& world);
    // The slot of a live entity, or none.
    static EntityData* LiveSlot(World& world, EntityId entityId);
    // Gives a live entity every type of the set it lacks in one move, immediate even while
    // locked, and returns its row: the columns it did not have before are the caller's to
    // write. New archetypes are offered to the queries.
    static Row AddComponentSet(World& world, EntityId entityId, const BitSet& added);
};
}  // namespace Detail

class World {
public:
    // Capacities below 1 are raised to 1; the free stack starts at a quarter of it.
    explicit World(int entityCapacity = 64);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Never deferred, also not during an iteration.
    [[nodiscard]] Entity CreateEntity();
    // Deferred while locked. A handle that is no longer alive leaves the slot alone.
    void DestroyEntity(EntityId entityId);

    // Adds T, or overwrites it in place when present. Deferred while locked; ignored for a
    // handle that is no longer alive.
    template <class T>
    void AddComponent(EntityId entityId, const T& componentValue);
    // Removes T if present. Deferred while locked; ignored for a dead handle.
    template <class T>
    void RemoveComponent(EntityId entityId);
    // The current set: an addition recorded during an iteration answers false until playback.
    template <class T>
    [[nodiscard]] bool HasComponent(EntityId entity) const;
    // Valid until the entity's row moves. The entity must be alive and have T.
    template <class T>
    [[nodiscard]] T& GetComponent(EntityId entity);

    [[nodiscard]] bool IsEntityAlive(EntityId entity) const {
        return entity.idx >= 0 && entity.idx < entityDataList.items.numberOfItems &&
               entityDataList[entity.idx].generationId == entity.generationId;
    }

    void LockComponentOperations() { ++componentOperationLock; }
    // The outermost unlock plays back the command buffer before returning.
    void UnlockComponentOperation();

    // Keyed by T as written at the call. Not owned. A second object under the same T is refused.
    template <class T>
    void Inject(T* value);
    // None when nothing was injected under exactly T.
    template <class T>
    [[nodiscard]] T* GetInjection() const;

    [[nodiscard]] Filter Q(int tag = 0);

    // For overlays and diagnostics.
    [[nodiscard]] int AliveCount() const;
    [[nodiscard]] int ArchetypeCount() const;

private:
    friend class Filter;
    friend class EntityCommandBuffer;
    friend struct Detail::WorldAccess;

    // Immediate whatever the lock: the new archetype's columns that the entity did not carry
    // before are left for the caller to write.
    void ChangeArchetype(EntityId entityId, Archetype* newArchetype);
    Archetype* CreateArchetype(const BitSet& componentBitSet);
    // Takes row r out of the archetype, filling it with the last row; the slot of the entity
    // moved into r learns its new row. Each column's value leaves through its own pool.
    void RemoveEntityRow(Archetype& archetype, int r);

    Query* GetQuery(const ComponentMask& componentMaskRef);
    // Offers a newly created archetype to every query.
    void UpdateQueries(Archetype* newArchetype);

    EntityDataList entityDataList;
    ArchetypeMap archetypeMap;
    std::vector<std::unique_ptr<Query>> queries;
    EntityCommandBuffer entityCommandBuffer;
    std::unordered_map<ComponentMask, Query*, ComponentMaskHash> queryMap;
    std::unordered_map<TypeKey, void*> injections;
    int componentOperationLock = 0;
};

template <class T>
void World::AddComponent(EntityId entityId, const T& componentValue) {
    if (componentOperationLock > 0) {
        entityCommandBuffer.AddComponent<T>(entityId, componentValue);
        return;
    }
    if (!IsEntityAlive(entityId)) return;
    const int c = ComponentInfo<T>::Id();
    EntityData& d = entityDataList[entityId.idx];
    if (d.componentBitSet.IsBitSet(c)) {
        (*d.archetype->GetComponentPool<T>())[d.archetypeIdx] = componentValue;
        return;
    }
    d.componentBitSet.SetBit(c);
    bool created = false;
    Archetype* newArchetype = archetypeMap.GetArchetype(d.componentBitSet, created);
    ChangeArchetype(entityId, newArchetype);
    d.archetype->GetComponentPool<T>()->SetNewComponent(d.archetypeIdx, componentValue);
    if (created) UpdateQueries(newArchetype);
}

template <class T>
void World::RemoveComponent(EntityId entityId) {
    if (componentOperationLock > 0) {
        entityCommandBuffer.RemoveComponent<T>(entityId);
        return;
    }
    if (!IsEntityAlive(entityId)) return;
    const int c = ComponentInfo<T>::Id();
    EntityData& d = entityDataList[entityId.idx];
    if (!d.componentBitSet.IsBitSet(c)) return;
    d.componentBitSet.ClearBit(c);
    bool created = false;
    Archetype* newArchetype = archetypeMap.GetArchetype(d.componentBitSet, created);
    ChangeArchetype(entityId, newArchetype);
    if (created) UpdateQueries(newArchetype);
}

template <class T>
bool World::HasComponent(EntityId entity) const {
    return IsEntityAlive(entity) &&
           entityDataList[entity.idx].componentBitSet.IsBitSet(ComponentInfo<T>::Id());
}

template <class T>
T& World::GetComponent(EntityId entity) {
    KORVAN_ASSERT(IsEntityAlive(entity), "GetComponent on an entity that is not alive");
    EntityData& d = entityDataList[entity.idx];
    KORVAN_ASSERT(d.archetype != nullptr && d.componentBitSet.IsBitSet(ComponentInfo<T>::Id()),
                  "GetComponent of a component the entity does not have");
    return (*d.archetype->GetComponentPool<T>())[d.archetypeIdx];
}

template <class T>
void World::Inject(T* value) {
    const bool inserted = injections.emplace(TypeKeyOf<T>(), value).second;
    KORVAN_ASSERT(inserted, "an object is already injected under this type");
    (void)inserted;
}

template <class T>
T* World::GetInjection() const {
    auto found = injections.find(TypeKeyOf<T>());
    return found == injections.end() ? nullptr : static_cast<T*>(found->second);
}

template <class T>
void Entity::AddComponent(const T& componentValue) const {
    KORVAN_ASSERT(world != nullptr, "AddComponent on a handle without a world");
    world->AddComponent<T>(id, componentValue);
}

template <class T>
void Entity::RemoveComponent() const {
    KORVAN_ASSERT(world != nullptr, "RemoveComponent on a handle without a world");
    world->RemoveComponent<T>(id);
}

template <class T>
T& Entity::GetComponent() const {
    KORVAN_ASSERT(world != nullptr, "GetComponent on a handle without a world");
    return world->GetComponent<T>(id);
}

template <class T>
bool Entity::HasComponent() const {
    KORVAN_ASSERT(world != nullptr, "HasComponent on a handle without a world");
    return world->HasComponent<T>(id);
}

}  // namespace Korvan::Ecs
