// Entity creation and destruction, archetype moves, queries and the structural lock.
#include "korvan/ecs/world.h"

#include <algorithm>

namespace Korvan::Ecs {

namespace Detail {

// Keeps each entity's slot in step with the archetype row that holds its components. A structural
// change finds the live slot, takes its archetype as the source (nowhere_ when it has none), finds
// or builds a MovePlan to the target and lets MoveRow carry the row over. CreateArchetype offers a
// new archetype to the existing queries, while GetQuery scans the existing archetypes for a new
// query, so a match is found whichever came first. While the lock count is above zero
// DestroyEntity only records; the unlock that brings it to zero plays the records back.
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

Row WorldAccess::PlaceOf(const World& world, int idx) {
    const EntityData& slot = world.entityDataList[idx];
    return Row{world.ArchetypeOf(slot), slot.archetypeIdx};
}

Row WorldAccess::AddComponentSet(World& world, EntityId entityId, const BitSet& added) {
    EntityData* slot = world.LiveSlot(entityId);
    KORVAN_ASSERT(slot != nullptr, "AddComponentSet on an entity that is not alive");
    const Archetype& from = world.MoveSource(*slot);
    BitSet set = from.componentBitSet;
    set.Add(added);
    // The first test matters when `added` is empty: the set then equals that of nowhere_, and
    // without a move the returned Row would have no archetype.
    if (slot->archetypeNumber < 0 || !set.IsSame(from.componentBitSet))
        world.MoveToSet(entityId, *slot, set);
    return Row{world.ArchetypeOf(*slot), slot->archetypeIdx};
}

}  // namespace Detail

// A capacity of 64 starts the free stack at 16; a capacity of 3 would give 0, so it is raised to
// 1. The command buffer gets its reference before queryMap, injections and the lock count are
// constructed.
World::World(int entityCapacity)
    : entityDataList(std::max(entityCapacity, 1), std::max(entityCapacity / 4, 1)),
      nowhere_(BitSetFactory::CreateComponentBitSet()),
      entityCommandBuffer(*this) {
    ComponentIdManager::Init();
}

World::~World() = default;

void World::DestroyEntity(EntityId entityId) {
    if (componentOperationLock > 0) {
        entityCommandBuffer.DestroyEntity(entityId);
        return;
    }
    // A second destruction would push the slot twice on the free stack and undo its generation.
    EntityData* slot = LiveSlot(entityId);
    if (slot == nullptr) return;
    if (Archetype* archetype = ArchetypeOf(*slot))
        Detail::TakeOutRow(*archetype, slot->archetypeIdx, archetype->removal,
                           archetype->allLeaving, -1, entityDataList);
    entityDataList.Free(entityId.idx);
}

void World::UnlockComponentOperation() {
    KORVAN_ASSERT(componentOperationLock > 0, "UnlockComponentOperation without a lock");
    // The count is already zero when playback starts, so structural calls made from it act at once
    // instead of being recorded again. With two nested locks the first unlock leaves 1 and plays
    // nothing.
    if (--componentOperationLock == 0) entityCommandBuffer.ExecuteOperations();
}

// One edge per type is enough because it toggles: from {A, B}, the edge of B leads to {A} and that
// of C to {A, B, C}. Clearing the last type leads to an archetype of the empty set, not back to
// nowhere_.
Detail::MovePlan& World::NewEdge(Archetype& from, int componentId) {
    BitSet set = from.componentBitSet;
    if (set.IsBitSet(componentId))
        set.ClearBit(componentId);
    else
        set.SetBit(componentId);
    Detail::MovePlan& plan = PlanTo(from, *CreateArchetype(set));
    from.edges[static_cast<std::size_t>(componentId)] = &plan;
    return plan;
}

Detail::MovePlan& World::PlanTo(Archetype& from, Archetype& to) {
    for (const auto& plan : from.plans)
        if (plan->target == &to) return *plan;
    // Plans are held by pointer, so the addresses cached in `edges` stay good when this vector
    // grows.
    from.plans.push_back(
        std::make_unique<Detail::MovePlan>(&from == &nowhere_ ? nullptr : &from, to));
    return *from.plans.back();
}

int World::MoveToSet(EntityId entityId, EntityData& slot, const BitSet& set) {
    Archetype& to = *CreateArchetype(set);
    return Detail::MoveRow(PlanTo(MoveSource(slot), to), entityId, entityDataList);
}

Detail::MovePlan* World::NewSetEdge(Archetype& from, const void* key,
                                    std::initializer_list<int> ids) {
    BitSet set = from.componentBitSet;
    for (int id : ids) set.SetBit(id);
    Detail::MovePlan* plan =
        set.IsSame(from.componentBitSet) ? nullptr : &PlanTo(from, *CreateArchetype(set));
    from.setEdges.push_back(Archetype::SetEdge{key, plan});
    return plan;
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
    // Catches up with the archetypes made before this query; later ones arrive through
    // UpdateQueries.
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

// Freed slots still count as items: 10 slots with 3 on the free stack make 7 alive.
int World::AliveCount() const {
    return entityDataList.NumberOfItems() - entityDataList.freeIndices.numberOfItems;
}

int World::ArchetypeCount() const {
    return static_cast<int>(archetypeMap.archetypes.size());
}

std::size_t World::CapacityBytes() const {
    // nowhere_ is added by name because it is not in archetypeMap, so the loop below would miss
    // it.
    std::size_t bytes = sizeof(*this) + entityDataList.CapacityBytes() + nowhere_.CapacityBytes() +
                        entityCommandBuffer.CapacityBytes();
    for (const auto& archetype : archetypeMap.archetypes) bytes += archetype->CapacityBytes();
    for (const auto& query : queries) bytes += query->CapacityBytes();
    return bytes;
}

}  // namespace Korvan::Ecs
