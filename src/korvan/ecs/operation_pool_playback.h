// The typed parts of command buffer playback: writing the recorded values into the rows, and
// the short playback of a batch that holds one type's operations only (the common case: a
// marker given to or taken from many entities during one iteration). Included by world.h,
// whose insides they use.
#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>

#include "korvan/ecs/world.h"

namespace Korvan::Ecs {

template <class T>
void Detail::OperationPool<T>::WriteValues(World& world) {
    // Entities of a batch mostly end in one archetype: its pool is looked up once per run.
    std::int32_t poolArchetype = -2;
    ComponentPool<T>* pool = nullptr;
    for (int i = 0; i < operations.numberOfItems; ++i) {
        const RecordedOperation& operation = operations[i];
        if (operation.removal != 0) continue;
        const T& componentValue = values[static_cast<std::size_t>(i)];
        if (!world.IsEntityAlive(operation.entity)) continue;
        const EntityData& slot = world.entityDataList[operation.entity.idx];
        if (slot.archetypeNumber != poolArchetype) {
            poolArchetype = slot.archetypeNumber;
            const Archetype* archetype = world.ArchetypeOf(slot);
            const int column = archetype != nullptr ? archetype->ColumnOf(componentId) : -1;
            pool = column < 0 ? nullptr : &World::PoolAt<T>(*archetype, column);
        }
        // Removed again later in the same batch: nothing to write.
        if (pool == nullptr) continue;
        if (operation.newComponent != 0)
            pool->SetNewComponent(slot.archetypeIdx, componentValue);
        else
            (*pool)[slot.archetypeIdx] = componentValue;
    }
}

template <class T>
bool Detail::OperationPool<T>::PlayBackAlone(EntityCommandBuffer& buffer) {
    return buffer.PlayBackAlone(*this);
}

template <class T>
bool EntityCommandBuffer::PlayBackAlone(Detail::OperationPool<T>& pool) {
    if (AddToTail(pool)) return true;
    // A Reset hook runs while rows move and may change any entity: the general playback
    // works out every change before it moves anything.
    if (ComponentPool<T>::Reset) return false;
    const int n = pool.operations.numberOfItems;
    Detail::RecordedOperation* operations = pool.operations.items.data();
    // Rising slots mean every entity is recorded once, so each operation is its entity's
    // whole change (the order of an iteration over one archetype, and of creation).
    for (int i = 1; i < n; ++i)
        if (operations[i].entity.idx <= operations[i - 1].entity.idx) return false;

    World& w = *world;
    const int c = pool.componentId;
    // The move of the operation before: consecutive entities mostly share their archetype.
    std::int32_t runNumber = -2;
    std::uint16_t runRemoval = 0;
    bool runHad = false;
    Detail::MovePlan* runPlan = nullptr;
    // Whether every operation gives a new value and all move as one batch: then the values
    // land side by side from row `first` of the batch's target.
    bool sideBySide = true;
    int batches = 0;
    int first = 0;
    // Each run's entities, written by index: at most one per operation.
    if (batch_.size() < static_cast<std::size_t>(n)) batch_.resize(static_cast<std::size_t>(n));
    EntityId* const ids = batch_.data();
    int runStart = 0;
    int count = 0;
    for (int i = 0; i < n; ++i) {
        Detail::RecordedOperation& operation = operations[i];
        if (!w.IsEntityAlive(operation.entity)) {
            sideBySide = false;
            continue;
        }
        const EntityData& slot = w.entityDataList[operation.entity.idx];
        if (slot.archetypeNumber != runNumber || operation.removal != runRemoval) {
            runNumber = slot.archetypeNumber;
            runRemoval = operation.removal;
            Archetype& source = w.MoveSource(slot);
            runHad = source.ColumnOf(c) >= 0;
            runPlan = nullptr;
            if ((runRemoval == 0) != runHad)
                runPlan = &w.Edge(source, c);
            else if (runNumber < 0)
                // Even an entity that ends without components now has an archetype.
                runPlan = &w.PlanTo(source, *w.CreateArchetype(source.componentBitSet));
        }
        const bool added = runRemoval == 0 && !runHad;
        operation.newComponent = added ? 1 : 0;
        sideBySide = sideBySide && added;
        if (runPlan == nullptr) continue;
        if (runPlan != batchPlan_) {
            MoveBatch(ids + runStart, count - runStart);
            runStart = count;
            batchPlan_ = runPlan;
            ++batches;
            first = runPlan->target->Count();
        }
        ids[count++] = operation.entity;
    }
    Archetype* target = batchPlan_ != nullptr ? batchPlan_->target : nullptr;
    MoveBatch(ids + runStart, count - runStart);

    if (sideBySide && batches == 1 && WriteSideBySide(pool, *target, first)) return true;
    pool.WriteValues(w);
    return true;
}

template <class T>
bool EntityCommandBuffer::AddToTail(Detail::OperationPool<T>& pool) {
    World& w = *world;
    const int n = pool.operations.numberOfItems;
    Detail::RecordedOperation* operations = pool.operations.items.data();
    const EntityId head = operations[0].entity;
    if (!w.IsEntityAlive(head)) return false;
    const EntityData& headSlot = w.entityDataList[head.idx];
    Archetype* source = w.ArchetypeOf(headSlot);
    if (source == nullptr || source->ColumnOf(pool.componentId) >= 0) return false;
    const int from = headSlot.archetypeIdx;
    if (from + n != source->Count()) return false;
    // A row holds the id of a live entity, generation included: an operation whose id is the
    // row's is on that entity, alive and there, with no look at its slot.
    bool onTheRows = true;
    Detail::ForEachStretch(from, n, [&](int i, int stretch) {
        const int r = from + i;
        const int chunk = r >> Archetype::kChunkShift;
        const int at = r & (Archetype::kChunkSize - 1);
        const std::int32_t* indices = source->entities.Indices(chunk) + at;
        const std::int32_t* generations = source->entities.Generations(chunk) + at;
        // After a first mismatch the rest is not looked at.
        if (!onTheRows) return;
        for (int k = 0; k < stretch; ++k) {
            const Detail::RecordedOperation& operation = operations[i + k];
            if (operation.entity.idx != indices[k] ||
                operation.entity.generationId != generations[k] || operation.removal != 0) {
                onTheRows = false;
                return;
            }
        }
    });
    if (!onTheRows) return false;
    // Each of the last rows gains the type once, in row order: the whole batch is one move of
    // the archetype's end, and nothing else changes.
    Detail::MovePlan& plan = w.Edge(*source, pool.componentId);
    const int first = Detail::MoveTail(plan, n, w.entityDataList);
    if (!WriteSideBySide(pool, *plan.target, first)) {
        for (int i = 0; i < n; ++i) operations[i].newComponent = 1;
        pool.WriteValues(w);
    }
    return true;
}

template <class T>
bool EntityCommandBuffer::WriteSideBySide(Detail::OperationPool<T>& pool, Archetype& target,
                                          int first) {
    // A hook decides what is stored, and may change any entity: value by value then.
    if constexpr (!std::is_trivially_copyable_v<T>) {
        return false;
    } else if (ComponentPool<T>::Assign) {
        return false;
    } else if constexpr (!std::is_empty_v<T>) {
        ECSChunkArray<T>& column =
            World::PoolAt<T>(target, target.ColumnOf(pool.componentId)).components;
        const T* values = pool.values.data();
        Detail::ForEachStretch(first, pool.operations.numberOfItems, [&](int i, int stretch) {
            const int r = first + i;
            std::memcpy(
                column.Chunk(r >> Archetype::kChunkShift) + (r & (Archetype::kChunkSize - 1)),
                values + i, static_cast<std::size_t>(stretch) * sizeof(T));
        });
    }
    return true;
}

}  // namespace Korvan::Ecs
