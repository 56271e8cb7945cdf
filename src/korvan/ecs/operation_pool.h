// Typed storage for the structural operations recorded while the world is locked: one pool
// per component type holding its additions and removals in call order, each added value at
// the index of its operation. Every operation carries its number in the batch, so playback can
// still follow the call order across types where it matters (which entity moves first).
//
//   // The command buffer keeps one per type it has seen, and records into it:
//   Pool<Speed>().RecordAddition(entity.id, sequence_++, Speed{8});
//   Pool<Speed>().RecordRemoval(other.id, sequence_++);
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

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
    // 0 for an addition, 1 for a removal. Sixteen bits, not eight: a store of a byte may alias
    // anything, and playback's loops would reload all they hold after each one.
    std::uint16_t removal;
    // Set during playback: the addition gives the entity a type it lacked.
    std::uint16_t newComponent;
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
    void Clear() { operations.numberOfItems = 0; }
    [[nodiscard]] virtual std::size_t CapacityBytes() const = 0;

    const int componentId;
    ECSDynamicArray<RecordedOperation> operations;

protected:
    // Appends an operation and returns its index, which is also its value's. Field by field:
    // a record built whole on the stack and copied costs a stalled reload.
    int Record(EntityId entity, std::uint32_t sequence, std::uint16_t removal) {
        const int i = operations.numberOfItems;
        if (i == capacity_) [[unlikely]]
            Grow();
        operations.numberOfItems = i + 1;
        RecordedOperation& operation = operations.items[static_cast<std::size_t>(i)];
        operation.entity = entity;
        operation.sequence = sequence;
        operation.removal = removal;
        operation.newComponent = 0;
        return i;
    }
    // Doubles the operations and the values alike.
    virtual void Grow() = 0;

    // The operations' capacity, kept apart: recording compares against it on every call.
    int capacity_ = 32;

public:
    // Holds operations of the batch being recorded.
    bool active = false;
};

template <class T>
class OperationPool final : public OperationPoolBase {
public:
    explicit OperationPool(int componentId)
        : OperationPoolBase(componentId), values(static_cast<std::size_t>(capacity_)) {}

    void RecordAddition(EntityId entity, std::uint32_t sequence, const T& value) {
        values[static_cast<std::size_t>(Record(entity, sequence, 0))] = value;
    }
    void RecordRemoval(EntityId entity, std::uint32_t sequence) { Record(entity, sequence, 1); }

    // Defined with the world (operation_pool_playback.h), whose rows they write.
    void WriteValues(World& world) override;
    bool PlayBackAlone(EntityCommandBuffer& buffer) override;
    std::size_t CapacityBytes() const override {
        return sizeof(*this) +
               static_cast<std::size_t>(operations.Capacity()) * sizeof(RecordedOperation) +
               values.capacity() * sizeof(T);
    }

    // The value of each addition, at the index of its operation; unused at removals.
    std::vector<T> values;

private:
    [[gnu::noinline]] void Grow() override {
        capacity_ *= 2;
        operations.items.resize(static_cast<std::size_t>(capacity_));
        values.resize(static_cast<std::size_t>(capacity_));
    }
};

}  // namespace Detail
}  // namespace Korvan::Ecs
