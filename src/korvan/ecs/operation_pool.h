// Typed storage for the structural operations recorded while the world is locked: one add
// pool and one remove pool per component type, holding the recorded values by value.
#pragma once

#include "korvan/ecs/archetype.h"
#include "korvan/ecs/component_id_manager.h"
#include "korvan/ecs/ecs_dynamic_array.h"
#include "korvan/ecs/entity.h"
#include "korvan/ecs/entity_data.h"

namespace Korvan::Ecs {

class World;

class IOperationPool {
public:
    virtual ~IOperationPool() = default;
    // Writes the recorded value into the entity's final row.
    virtual void Execute(World& world, EntityId entityId, int operationIdx) = 0;
    // Applies the operation to the entity's component set, before any archetype move.
    virtual void UpdateBitSet(World& world, EntityId entityId, int operationIdx) = 0;
    // Empties the pool, keeping its storage.
    virtual void Reset() = 0;

    // Already listed among the command buffer's used pools.
    bool listedAsUsed = false;
};

namespace Detail {
// The slot of a live entity, or none; playback skips entities that died meanwhile.
EntityData* LiveSlot(World& world, EntityId entityId);
}  // namespace Detail

template <class T>
struct AddComponentOperation {
    T componentValue{};
    // Whether playback found the entity without T, so the value is a new component.
    bool newComponent = false;

    void UpdateBitSet(World& world, EntityId entityId) {
        EntityData* slot = Detail::LiveSlot(world, entityId);
        if (slot == nullptr) return;
        const int c = ComponentInfo<T>::Id();
        if (slot->componentBitSet.IsBitSet(c)) return;
        newComponent = true;
        slot->componentBitSet.SetBit(c);
    }

    void Execute(World& world, EntityId entityId) {
        EntityData* slot = Detail::LiveSlot(world, entityId);
        // Removed again later in the same batch: nothing to write.
        if (slot == nullptr || !slot->componentBitSet.IsBitSet(ComponentInfo<T>::Id())) return;
        ComponentPool<T>* pool = slot->archetype->GetComponentPool<T>();
        if (newComponent)
            pool->SetNewComponent(slot->archetypeIdx, componentValue);
        else
            (*pool)[slot->archetypeIdx] = componentValue;
    }
};

template <class T>
struct RemoveComponentOperation {
    void UpdateBitSet(World& world, EntityId entityId) {
        EntityData* slot = Detail::LiveSlot(world, entityId);
        if (slot != nullptr) slot->componentBitSet.ClearBit(ComponentInfo<T>::Id());
    }
};

template <class T>
class AddOperationPool final : public IOperationPool {
public:
    AddOperationPool() : operations(32) {}

    int Add(const AddComponentOperation<T>& operation) {
        operations.Add() = operation;
        return operations.numberOfItems - 1;
    }

    void Execute(World& world, EntityId entityId, int operationIdx) override {
        operations[operationIdx].Execute(world, entityId);
    }
    void UpdateBitSet(World& world, EntityId entityId, int operationIdx) override {
        operations[operationIdx].UpdateBitSet(world, entityId);
    }
    void Reset() override { operations.numberOfItems = 0; }

    ECSDynamicArray<AddComponentOperation<T>> operations;
};

template <class T>
class RemoveOperationPool final : public IOperationPool {
public:
    RemoveOperationPool() : operations(32) {}

    int Add(const RemoveComponentOperation<T>& operation) {
        operations.Add() = operation;
        return operations.numberOfItems - 1;
    }

    // The value already left with the archetype move.
    void Execute(World&, EntityId, int) override {}
    void UpdateBitSet(World& world, EntityId entityId, int operationIdx) override {
        operations[operationIdx].UpdateBitSet(world, entityId);
    }
    void Reset() override { operations.numberOfItems = 0; }

    ECSDynamicArray<RemoveComponentOperation<T>> operations;
};

}  // namespace Korvan::Ecs
