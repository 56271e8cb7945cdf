// Entity creation and destruction, archetype moves, queries and the structural lock.
#include "korvan/ecs/world.h"

#include <algorithm>

namespace Korvan::Ecs {

namespace Detail {

EntityDataList& WorldAccess::Slots(World& world) {
    return world.entityDataList;
}
const EntityDataList& WorldAccess::Slots(const World& world) {
    return world.entityDataList;
}
ArchetypeMap& WorldAccess::Archetypes(World& world) {
    return world.archetypeMap;
}
const std::vector<std::unique_ptr<Query>>& WorldAccess::Queries(const World& world) {
    return world.queries;
}
EntityCommandBuffer& WorldAccess::CommandBuffer(World& world) {
    return world.entityCommandBuffer;
}
int WorldAccess::LockCount(const World& world) {
    return world.componentOperationLock;
}
EntityData* WorldAccess::LiveSlot(World& world, EntityId entityId) {
    return world.IsEntityAlive(entityId) ? &world.entityDataList[entityId.idx] : nullptr;
}
EntityData* LiveSlot(World& world, EntityId entityId) {
    return WorldAccess::LiveSlot(world, entityId);
}

Row WorldAccess::AddComponentSet(World& world, EntityId entityId, const BitSet& added) {
    KORVAN_ASSERT(world.IsEntityAlive(entityId), "AddComponentSet on an entity that is not alive");
    EntityData& d = world.entityDataList[entityId.idx];
    for (int id : added.Iterate()) d.componentBitSet.SetBit(id);
    Archetype* archetype = world.CreateArchetype(d.componentBitSet);
    if (archetype != d.archetype) world.ChangeArchetype(entityId, archetype);
    return Row{d.archetype, d.archetypeIdx};
}

}  // namespace Detail

World::World(int entityCapacity)
    : entityDataList(std::max(entityCapacity, 1), std::max(entityCapacity / 4, 1)),
      entityCommandBuffer(*this) {
    ComponentIdManager::Init();
}

World::~World() = default;

Entity World::CreateEntity() {
    int idx = 0;
    EntityData& slot = entityDataList.Add(idx);
    return Entity(this, idx, slot.generationId);
}

void World::DestroyEntity(EntityId entityId) {
    if (componentOperationLock > 0) {
        entityCommandBuffer.DestroyEntity(entityId);
        return;
    }
    // A second destruction would push the slot twice on the free stack and undo its generation.
    if (!IsEntityAlive(entityId)) return;
    EntityData& d = entityDataList[entityId.idx];
    if (Archetype* archetype = d.archetype) {
        const int r = d.archetypeIdx;
        for (auto& pool : archetype->componentPools) pool->SwapAndRemove(r);
        RemoveEntityRow(*archetype, r);
    }
    entityDataList.Free(entityId.idx);
}

void World::RemoveEntityRow(Archetype& archetype, int r) {
    ECSDynamicArray<Entity>& entities = archetype.entities;
    const int last = entities.numberOfItems - 1;
    entities[r] = entities[last];
    entities.numberOfItems = last;
    entities[last] = Entity();
    if (r != last) entityDataList[entities[r].id.idx].archetypeIdx = r;
}

int World::AliveCount() const {
    return entityDataList.items.numberOfItems - entityDataList.freeIndices.numberOfItems;
}

int World::ArchetypeCount() const {
    return static_cast<int>(archetypeMap.archetypes.size());
}

void World::UnlockComponentOperation() {
    KORVAN_ASSERT(componentOperationLock > 0, "UnlockComponentOperation without a lock");
    if (--componentOperationLock == 0) entityCommandBuffer.ExecuteOperations();
}

void World::ChangeArchetype(EntityId entityId, Archetype* newArchetype) {
    EntityData& d = entityDataList[entityId.idx];
    Archetype* oldArchetype = d.archetype;
    const int oldRow = d.archetypeIdx;
    KORVAN_ASSERT(oldArchetype != newArchetype, "ChangeArchetype into the entity's own archetype");

    newArchetype->entities.Add() = Entity(this, entityId);
    d.archetype = newArchetype;
    d.archetypeIdx = newArchetype->entities.numberOfItems - 1;
    for (auto& pool : newArchetype->componentPools) pool->AddComponent();
    if (oldArchetype == nullptr) return;

    // Both id lists ascend: shared types move their value, types only in the old set leave
    // (with their Reset hook), types only in the new set stay unwritten for the caller.
    const std::vector<int>& oldIds = oldArchetype->componentIds;
    const std::vector<int>& newIds = newArchetype->componentIds;
    std::size_t j = 0;
    std::size_t i = 0;
    while (j < oldIds.size() && i < newIds.size()) {
        if (oldIds[j] < newIds[i]) {
            oldArchetype->componentPools[j]->SwapAndRemove(oldRow);
            ++j;
        } else if (oldIds[j] == newIds[i]) {
            newArchetype->componentPools[i]->CopyComponentData(*oldArchetype->componentPools[j],
                                                               oldRow, d.archetypeIdx);
            oldArchetype->componentPools[j]->SwapAndRemoveComponentMoved(oldRow);
            ++i;
            ++j;
        } else {
            ++i;
        }
    }
    for (; j < oldIds.size(); ++j) oldArchetype->componentPools[j]->SwapAndRemove(oldRow);
    RemoveEntityRow(*oldArchetype, oldRow);
}

Archetype* World::CreateArchetype(const BitSet& componentBitSet) {
    bool created = false;
    Archetype* archetype = archetypeMap.GetArchetype(componentBitSet, created);
    if (created) UpdateQueries(archetype);
    return archetype;
}

Query* World::GetQuery(const ComponentMask& componentMaskRef) {
    auto found = queryMap.find(componentMaskRef);
    if (found != queryMap.end()) return found->second;
    queries.push_back(std::make_unique<Query>(componentMaskRef));
    Query* query = queries.back().get();
    queryMap.emplace(query->componentMask, query);
    for (const auto& archetype : archetypeMap.archetypes)
        if (query->componentMask.IsCompatible(archetype->componentBitSet))
            query->AddArchetype(archetype.get());
    return query;
}

void World::UpdateQueries(Archetype* newArchetype) {
    for (const auto& query : queries)
        if (query->componentMask.IsCompatible(newArchetype->componentBitSet))
            query->AddArchetype(newArchetype);
}

}  // namespace Korvan::Ecs
