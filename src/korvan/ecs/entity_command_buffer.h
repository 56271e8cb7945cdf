// Structural changes recorded while the world is locked, played back in one batch when the
// outermost iteration ends: destructions first, then the component sets of every recorded
// addition and removal, then one archetype move per changed entity, then the values.
//
// Playback works type by type where the call order does not matter and in call order where
// it does: the new sets are worked out in call order, entities move in the order of their first
// recorded change (consecutive entities that take the same move go as one batch), and each
// type's values are written in call order.
//
//   // Nothing calls it directly: the world records into it while locked, e.g.
//   world.Q().For<Speed>([](Entity car, Speed& s) {
//       if (s.value == 0) car.AddComponent<Parked>();   // recorded here
//   });                                                 // and played back as the run ends
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "korvan/ecs/bit_set.h"
#include "korvan/ecs/component_id_manager.h"
#include "korvan/ecs/ecs_dynamic_array.h"
#include "korvan/ecs/entity.h"
#include "korvan/ecs/operation_pool.h"

namespace Korvan::Ecs {

class World;
class Archetype;

namespace Detail {
struct MovePlan;
}  // namespace Detail

class EntityCommandBuffer {
public:
    explicit EntityCommandBuffer(World& world);
    ~EntityCommandBuffer();
    EntityCommandBuffer(const EntityCommandBuffer&) = delete;
    EntityCommandBuffer& operator=(const EntityCommandBuffer&) = delete;

    // Inlined into the iterations that record: one call per operation costs a fifth of it.
    template <class T>
    [[gnu::always_inline]] void AddComponent(EntityId entity, const T& component) {
        Pool<T>().RecordAddition(entity, sequence_++, component);
    }

    template <class T>
    [[gnu::always_inline]] void RemoveComponent(EntityId entity) {
        Pool<T>().RecordRemoval(entity, sequence_++);
    }

    void DestroyEntity(EntityId entity) { destroyedEntities.Add() = entity; }

    // Plays everything back and empties the buffer; the world is unlocked throughout.
    void ExecuteOperations();

    [[nodiscard]] std::size_t CapacityBytes() const;

    ECSDynamicArray<EntityId> destroyedEntities;

private:
    // An entity whose component set the batch changes.
    struct Change {
        EntityId entity;
        // Its archetype's number when the batch began; -1 for none.
        std::int32_t from;
        // The first type the batch changes, and whether the entity ends with it.
        std::int32_t type;
        std::uint8_t has;
        // Once a second type changes: the whole new set, in sets_; -1 before.
        std::int32_t set;
    };

    template <class T>
    friend class Detail::OperationPool;

    template <class T>
    [[gnu::always_inline]] Detail::OperationPool<T>& Pool() {
        const int id = ComponentInfo<T>::Id();
        KORVAN_ASSERT(id < static_cast<int>(pools_.size()),
                      "component id beyond the command buffer's table");
        Detail::OperationPoolBase* pool = pools_[static_cast<std::size_t>(id)].get();
        if (pool == nullptr || !pool->active) [[unlikely]]
            pool = &ActivatePool(id,
                                 [](int componentId) -> std::unique_ptr<Detail::OperationPoolBase> {
                                     return std::make_unique<Detail::OperationPool<T>>(componentId);
                                 });
        return static_cast<Detail::OperationPool<T>&>(*pool);
    }
    // The type's pool, made the first time, listed among the batch's pools.
    Detail::OperationPoolBase& ActivatePool(
        int componentId, std::unique_ptr<Detail::OperationPoolBase> (*make)(int componentId));

    // The new component sets, operation by operation in call order.
    void CollectChanges();
    // Inlined into both loops of CollectChanges: it runs once per recorded operation.
    [[gnu::always_inline]] inline void Apply(Detail::RecordedOperation& operation, int componentId);
    // One move per changed entity, in order; runs of the same move go together.
    void MoveChangedEntities();
    // The playback of a batch of one type's operations on entities recorded once each, with no
    // hook that runs while rows move (operation_pool_playback.h); false where it does not apply.
    template <class T>
    bool PlayBackAlone(Detail::OperationPool<T>& pool);
    // Its commonest case: every entity of the batch gains the type, and they are the last rows
    // of one archetype in row order. False, with nothing done, otherwise.
    template <class T>
    bool AddToTail(Detail::OperationPool<T>& pool);
    // The values of the batch's operations, all new, into the target's rows from `first` on,
    // copied as stretches; false where the type needs them written one by one.
    template <class T>
    bool WriteSideBySide(Detail::OperationPool<T>& pool, Archetype& target, int first);
    // Moves batch_ along batchPlan_ and empties it; or the given entities.
    void MoveBatch();
    void MoveBatch(const EntityId* ids, int n);
    void Clear();

    World* world;
    // Indexed by component id; entries are created on the type's first recorded operation.
    std::vector<std::unique_ptr<Detail::OperationPoolBase>> pools_;
    // The pools holding operations of the batch, in the order they were first used.
    std::vector<Detail::OperationPoolBase*> activePools_;
    std::uint32_t sequence_ = 0;

    // Playback's working storage, kept for the next batch.
    std::vector<Change> changes_;
    std::vector<BitSet> sets_;
    std::vector<int> cursors_;
    std::vector<EntityId> batch_;
    Detail::MovePlan* batchPlan_ = nullptr;
    std::vector<int> moveScratch_;

    // Playback walks the lists it would append to; a hook that started an iteration during
    // playback would corrupt them.
    bool playingBack_ = false;
};

}  // namespace Korvan::Ecs
