// Typed storage for the structural operations recorded while the world is locked: one pool
// per component type holding its additions and removals in call order, the added values by
// value. Every operation carries its number in the batch, so playback can still follow the
// call order across types where it matters (which entity moves first).
//
//   // The command buffer keeps one per type it has seen, and records into it:
//   Pool<Speed>().RecordAddition(entity.id, sequence_++, Speed{8});
//   Pool<Speed>().RecordRemoval(other.id, sequence_++);
#pragma once

#include <cstddef>
#include <cstdint>

#include "korvan/ecs/ecs_dynamic_array.h"
#include "korvan/ecs/entity.h"

namespace Korvan::Ecs {

class World;
class EntityCommandBuffer;

namespace Detail {

struct RecordedOperation {
    EntityId entity;
    // Call order within the batch, across all types.
    std::uint32_t sequence;
    // 0 for an addition, 1 for a removal.
    std::uint8_t removal;
    // Set during playback: the addition gives the entity a type it lacked.
    std::uint8_t newComponent;
};

class OperationPoolBase {
public:
    explicit OperationPoolBase(int componentId) : componentId(componentId), operations(32) {}
    virtual ~OperationPoolBase() = default;
    OperationPoolBase(const OperationPoolBase&) = delete;
    OperationPoolBase& operator=(const OperationPoolBase&) = delete;

    // Writes the values of the additions that stand, in call order: playback's last step.
    virtual void WriteValues(World& world) = 0;
    // The whole playback when the batch holds this type's operations only; false, with nothing
    // done, where the batch needs the general playback.
    virtual bool PlayBackAlone(EntityCommandBuffer& buffer) = 0;
    // Empties the pool, keeping its storage.
    virtual void Clear() = 0;
    [[nodiscard]] virtual std::size_t CapacityBytes() const = 0;

    const int componentId;
    ECSDynamicArray<RecordedOperation> operations;

protected:
    // Field by field: a record built whole on the stack and copied costs a stalled reload.
    void Record(EntityId entity, std::uint32_t sequence, std::uint8_t removal) {
        RecordedOperation& operation = operations.Add();
        operation.entity = entity;
        operation.sequence = sequence;
        operation.removal = removal;
        operation.newComponent = 0;
    }

public:
    // Holds operations of the batch being recorded.
    bool active = false;
};

template <class T>
class OperationPool final : public OperationPoolBase {
public:
    explicit OperationPool(int componentId) : OperationPoolBase(componentId), values(32) {}

    void RecordAddition(EntityId entity, std::uint32_t sequence, const T& value) {
        Record(entity, sequence, 0);
        values.Add() = value;
    }
    void RecordRemoval(EntityId entity, std::uint32_t sequence) { Record(entity, sequence, 1); }

    // Defined with the world (operation_pool_playback.h), whose rows they write.
    void WriteValues(World& world) override;
    bool PlayBackAlone(EntityCommandBuffer& buffer) override;
    void Clear() override {
        operations.numberOfItems = 0;
        values.numberOfItems = 0;
    }
    std::size_t CapacityBytes() const override {
        return sizeof(*this) +
               static_cast<std::size_t>(operations.Capacity()) * sizeof(RecordedOperation) +
               static_cast<std::size_t>(values.Capacity()) * sizeof(T);
    }

    // One per addition, in call order.
    ECSDynamicArray<T> values;
};

}  // namespace Detail
}  // namespace Korvan::Ecs
