// The typed parts of command buffer playback: writing the recorded values into the rows, and
// the short playback of a batch that holds one type's operations only (the common case: a
// marker given to or taken from many entities during one iteration). Included by world.h,
// whose insides they use.
#pragma once

#include <algorithm>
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
    std::uint8_t runRemoval = 0;
    bool runHad = false;
    Detail::MovePlan* runPlan = nullptr;
    // Whether every operation gives a new value and all move as one batch: then the values
    // land side by side from row `first` of the batch's target.
    bool sideBySide = true;
    int batches = 0;
    int first = 0;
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
            MoveBatch();
            batchPlan_ = runPlan;
            ++batches;
            first = runPlan->target->Count();
        }
        batch_.push_back(operation.entity);
    }
    Archetype* target = batchPlan_ != nullptr ? batchPlan_->target : nullptr;
    MoveBatch();

    if constexpr (std::is_trivially_copyable_v<T>) {
        if (sideBySide && batches == 1 && !ComponentPool<T>::Assign) {
            // Nothing ran since the rows were appended: they are first, first + 1, ...
            if constexpr (!std::is_empty_v<T>) {
                ECSChunkArray<T>& column =
                    World::PoolAt<T>(*target, target->ColumnOf(c)).components;
                const T* from = pool.values.data();
                for (int r = first, left = n; left > 0;) {
                    const int offset = r & (Archetype::kChunkSize - 1);
                    const int stretch = std::min(left, Archetype::kChunkSize - offset);
                    std::memcpy(column.Chunk(r >> Archetype::kChunkShift) + offset, from,
                                static_cast<std::size_t>(stretch) * sizeof(T));
                    from += stretch;
                    r += stretch;
                    left -= stretch;
                }
            }
            return true;
        }
    }
    pool.WriteValues(w);
    return true;
}

}  // namespace Korvan::Ecs
