// The world of one level: its entities, their components stored in archetypes, the queries
// filters run on, the command buffer that defers structural changes during iterations, and
// the shared objects injected for the systems. Building filters (world.Q()) is in filter.h.
//
//   World world(64);
//   Entity car = world.CreateEntity(Position{0, 0, 2}, Speed{8});   // one move, both values
//   car.AddComponent<Parked>();                                       // or AddComponents<A, B>
//   world.Q().Exclude<Parked>().For<Position, Speed>([](Position& p, Speed& s) { ... });
#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "korvan/ecs/archetype.h"
#include "korvan/ecs/archetype_map.h"
#include "korvan/ecs/component_id_manager.h"
#include "korvan/ecs/component_mask.h"
#include "korvan/ecs/entity.h"
#include "korvan/ecs/entity_command_buffer.h"
#include "korvan/ecs/entity_data.h"
#include "korvan/ecs/move_plan.h"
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
    // The archetype (none before the first component, and for a free slot) and row of a slot.
    static Row PlaceOf(const World& world, int idx);
    // Gives a live entity every type of the set it lacks in one move, immediate even while
    // locked, and returns its row: the columns it did not have before are the caller's to
    // write. New archetypes are offered to the queries.
    static Row AddComponentSet(World& world, EntityId entityId, const BitSet& added);
};

// One object per list of types: its address keys the archetypes' cached moves that add them.
template <class... Ts>
inline char kSetKey = 0;

template <class... Ts>
inline constexpr bool kDistinct = true;
template <class T, class... Ts>
inline constexpr bool kDistinct<T, Ts...> = (!std::is_same_v<T, Ts> && ...) && kDistinct<Ts...>;
}  // namespace Detail

class World {
public:
    // Capacities below 1 are raised to 1; the free stack starts at a quarter of it.
    explicit World(int entityCapacity = 64);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Never deferred, also not during an iteration.
    [[nodiscard]] Entity CreateEntity() {
        int idx = 0;
        const EntityData& slot = entityDataList.Add(idx);
        return Entity(this, idx, slot.generationId);
    }
    // A new entity with these components, moved once into the archetype of exactly this set;
    // each value is written as AddComponent writes a new one. While locked the entity exists
    // at once and its components are recorded like additions.
    template <class T, class... Ts>
    [[nodiscard]] Entity CreateEntity(const T& component, const Ts&... components);
    // Deferred while locked. A handle that is no longer alive leaves the slot alone.
    void DestroyEntity(EntityId entityId);

    // Adds T, or overwrites it in place when present. Deferred while locked; ignored for a
    // handle that is no longer alive.
    template <class T>
    [[gnu::always_inline]] inline void AddComponent(EntityId entityId, const T& componentValue);
    // AddComponent of each, with a single move to the final archetype (no archetype of a
    // part of the set is made on the way).
    template <class... Ts>
    void AddComponents(EntityId entityId, const Ts&... componentValues);
    // Removes T if present. Deferred while locked; ignored for a dead handle.
    template <class T>
    [[gnu::always_inline]] inline void RemoveComponent(EntityId entityId);
    // The current set: an addition recorded during an iteration answers false until playback.
    template <class T>
    [[nodiscard]] bool HasComponent(EntityId entity) const;
    // Valid until the entity's row moves. The entity must be alive and have T.
    template <class T>
    [[nodiscard]] T& GetComponent(EntityId entity);

    [[nodiscard]] bool IsEntityAlive(EntityId entity) const {
        return static_cast<unsigned>(entity.idx) <
                   static_cast<unsigned>(entityDataList.NumberOfItems()) &&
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
    // Bytes the world holds for its entities, archetypes, queries and command buffer. Storage
    // never shrinks or moves, so this is also the most it has held.
    [[nodiscard]] std::size_t CapacityBytes() const;

private:
    friend class Filter;
    friend class EntityCommandBuffer;
    template <class T>
    friend class Detail::OperationPool;
    friend struct Detail::WorldAccess;

    // The unlocked halves of AddComponent and RemoveComponent, kept out of line so the
    // recording half is inlined into the iterations that record.
    template <class T>
    [[gnu::noinline]] void AddComponentNow(EntityId entityId, const T& componentValue);
    template <class T>
    [[gnu::noinline]] void RemoveComponentNow(EntityId entityId);

    EntityData* LiveSlot(EntityId entityId) {
        return IsEntityAlive(entityId) ? &entityDataList[entityId.idx] : nullptr;
    }
    // None for an entity without components.
    Archetype* ArchetypeOf(const EntityData& slot) const {
        return slot.archetypeNumber < 0
                   ? nullptr
                   : archetypeMap.archetypes[static_cast<std::size_t>(slot.archetypeNumber)].get();
    }
    // Where a move of the entity starts: an entity without components starts from nowhere,
    // whose edges lead to the archetypes of one type.
    Archetype& MoveSource(const EntityData& slot) {
        Archetype* archetype = ArchetypeOf(slot);
        return archetype != nullptr ? *archetype : nowhere_;
    }
    template <class T>
    static ComponentPool<T>& PoolAt(const Archetype& archetype, int column) {
        return static_cast<ComponentPool<T>&>(
            *archetype.componentPools[static_cast<std::size_t>(column)]);
    }

    // The move that adds (or removes) one type, worked out the first time it is taken.
    Detail::MovePlan& Edge(Archetype& from, int componentId) {
        Detail::MovePlan* plan = from.edges[static_cast<std::size_t>(componentId)];
        return plan != nullptr ? *plan : NewEdge(from, componentId);
    }
    Detail::MovePlan& NewEdge(Archetype& from, int componentId);
    // The move from one archetype (nowhere_ for an entity without components) to another.
    Detail::MovePlan& PlanTo(Archetype& from, Archetype& to);
    // Moves the entity into the archetype of `set` (found or created) and returns its row.
    int MoveToSet(EntityId entityId, EntityData& slot, const BitSet& set);
    // The move that adds every id of the list (none when `from` has them all), worked out the
    // first time and kept under the list's key.
    Detail::MovePlan* SetEdge(Archetype& from, const void* key, std::initializer_list<int> ids) {
        const Archetype::SetEdge* edge = from.FindSetEdge(key);
        return edge != nullptr ? edge->plan : NewSetEdge(from, key, ids);
    }
    Detail::MovePlan* NewSetEdge(Archetype& from, const void* key, std::initializer_list<int> ids);

    Archetype* CreateArchetype(const BitSet& componentBitSet);
    Query* GetQuery(const ComponentMask& componentMaskRef);
    // Offers a newly created archetype to every query.
    void UpdateQueries(Archetype* newArchetype);

    EntityDataList entityDataList;
    ArchetypeMap archetypeMap;
    // Stands for "no archetype yet": it holds no rows, only the edges out of nothing.
    Archetype nowhere_;
    std::vector<std::unique_ptr<Query>> queries;
    EntityCommandBuffer entityCommandBuffer;
    std::unordered_map<ComponentMask, Query*, ComponentMaskHash> queryMap;
    std::unordered_map<TypeKey, void*> injections;
    int componentOperationLock = 0;
};

template <class T, class... Ts>
Entity World::CreateEntity(const T& component, const Ts&... components) {
    const Entity entity = CreateEntity();
    AddComponents<T, Ts...>(entity.id, component, components...);
    return entity;
}

template <class T>
void World::AddComponent(EntityId entityId, const T& componentValue) {
    if (componentOperationLock > 0)
        entityCommandBuffer.AddComponent<T>(entityId, componentValue);
    else
        AddComponentNow<T>(entityId, componentValue);
}

template <class T>
void World::AddComponentNow(EntityId entityId, const T& componentValue) {
    EntityData* slot = LiveSlot(entityId);
    if (slot == nullptr) return;
    const int c = ComponentInfo<T>::Id();
    Archetype& from = MoveSource(*slot);
    if (const int column = from.ColumnOf(c); column >= 0) {
        PoolAt<T>(from, column)[slot->archetypeIdx] = componentValue;
        return;
    }
    const Detail::MovePlan& plan = Edge(from, c);
    const int row = Detail::MoveRow(plan, entityId, *slot, entityDataList);
    PoolAt<T>(*plan.target, plan.target->ColumnOf(c)).SetNewComponent(row, componentValue);
}

template <class... Ts>
void World::AddComponents(EntityId entityId, const Ts&... componentValues) {
    static_assert(sizeof...(Ts) > 0, "AddComponents of no type");
    static_assert(Detail::kDistinct<Ts...>, "AddComponents names a type twice");
    if (componentOperationLock > 0) {
        (entityCommandBuffer.AddComponent<Ts>(entityId, componentValues), ...);
        return;
    }
    EntityData* slot = LiveSlot(entityId);
    if (slot == nullptr) return;
    Archetype& from = MoveSource(*slot);
    const bool present[] = {(from.ColumnOf(ComponentInfo<Ts>::Id()) >= 0)...};
    Archetype* to = &from;
    int row = slot->archetypeIdx;
    if (const Detail::MovePlan* plan =
            SetEdge(from, &Detail::kSetKey<Ts...>, {ComponentInfo<Ts>::Id()...})) {
        row = Detail::MoveRow(*plan, entityId, *slot, entityDataList);
        to = plan->target;
    }
    std::size_t k = 0;
    (
        [&] {
            ComponentPool<Ts>& pool = PoolAt<Ts>(*to, to->ColumnOf(ComponentInfo<Ts>::Id()));
            if (present[k++])
                pool[row] = componentValues;
            else
                pool.SetNewComponent(row, componentValues);
        }(),
        ...);
}

template <class T>
void World::RemoveComponent(EntityId entityId) {
    if (componentOperationLock > 0)
        entityCommandBuffer.RemoveComponent<T>(entityId);
    else
        RemoveComponentNow<T>(entityId);
}

template <class T>
void World::RemoveComponentNow(EntityId entityId) {
    EntityData* slot = LiveSlot(entityId);
    if (slot == nullptr) return;
    Archetype* from = ArchetypeOf(*slot);
    const int c = ComponentInfo<T>::Id();
    if (from == nullptr || from->ColumnOf(c) < 0) return;
    Detail::MoveRow(Edge(*from, c), entityId, *slot, entityDataList);
}

template <class T>
bool World::HasComponent(EntityId entity) const {
    if (!IsEntityAlive(entity)) return false;
    const Archetype* archetype = ArchetypeOf(entityDataList[entity.idx]);
    return archetype != nullptr && archetype->componentBitSet.IsBitSet(ComponentInfo<T>::Id());
}

template <class T>
T& World::GetComponent(EntityId entity) {
    KORVAN_ASSERT(IsEntityAlive(entity), "GetComponent on an entity that is not alive");
    const EntityData& slot = entityDataList[entity.idx];
    const Archetype* archetype = ArchetypeOf(slot);
    const int column = archetype != nullptr ? archetype->ColumnOf(ComponentInfo<T>::Id()) : -1;
    KORVAN_ASSERT(column >= 0, "GetComponent of a component the entity does not have");
    return PoolAt<T>(*archetype, column)[slot.archetypeIdx];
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

// Inlined like the world's own, so recording during an iteration makes no call.
template <class T>
[[gnu::always_inline]] inline void Entity::AddComponent(const T& componentValue) const {
    KORVAN_ASSERT(world != nullptr, "AddComponent on a handle without a world");
    world->AddComponent<T>(id, componentValue);
}

template <class... Ts>
void Entity::AddComponents(const Ts&... componentValues) const {
    KORVAN_ASSERT(world != nullptr, "AddComponents on a handle without a world");
    world->AddComponents<Ts...>(id, componentValues...);
}

template <class T>
[[gnu::always_inline]] inline void Entity::RemoveComponent() const {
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

// Command buffer playback's typed parts, which write the world's rows.
#include "korvan/ecs/operation_pool_playback.h"
