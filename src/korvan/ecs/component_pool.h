// One column of an archetype table: the values of one component type, row by row, with
// swap-removal and the type's optional Reset and Assign hooks.
#pragma once

#include "korvan/ecs/ecs_chunk_array.h"
#include "platform/log/assert.h"

namespace Korvan::Ecs {

// Lets archetype code move rows without naming the element type.
class IComponentPool {
public:
    virtual ~IComponentPool() = default;
    // Removes a row whose value was copied to another archetype: no hook runs.
    virtual void SwapAndRemoveComponentMoved(int idx) = 0;
    // Removes a row whose value leaves the entity: the Reset hook runs on it.
    virtual void SwapAndRemove(int idx) = 0;
    // Appends one row, not written.
    virtual void AddComponent() = 0;
    // Copies a row of another pool of the same type; no hooks.
    virtual void CopyComponentData(IComponentPool& otherPool, int componentIdxAtOther,
                                   int componentIdx) = 0;
    virtual int Count() const = 0;
};

template <class T>
class ComponentPool final : public IComponentPool {
public:
    static constexpr int kChunkSize = 64;

    using ResetFunction = void (*)(T& component);
    using AssignFunction = void (*)(T& component, const T& value);

    // Per component type, shared by every pool of T in every world. Installed once while the
    // program starts by the types that need them.
    static inline ResetFunction Reset = nullptr;
    static inline AssignFunction Assign = nullptr;

    ComponentPool() : components(kChunkSize, 1) {}

    T& operator[](int i) { return components[i]; }
    const T& operator[](int i) const { return components[i]; }

    void AddComponent() override { components.Add(); }

    // Only for a component newly given to an entity; the Assign hook decides what is stored.
    void SetNewComponent(int idx, const T& value) {
        if (Assign != nullptr)
            Assign(components[idx], value);
        else
            components[idx] = value;
    }

    void CopyComponentData(IComponentPool& otherPool, int componentIdxAtOther,
                           int componentIdx) override {
        KORVAN_ASSERT(dynamic_cast<ComponentPool<T>*>(&otherPool) != nullptr,
                      "CopyComponentData between pools of different types");
        components[componentIdx] = static_cast<ComponentPool<T>&>(otherPool)[componentIdxAtOther];
    }

    void SwapAndRemoveComponentMoved(int idx) override {
        const int last = components.numberOfItems - 1;
        components[idx] = components[last];
        components.numberOfItems = last;
        components[last] = T{};
    }

    void SwapAndRemove(int idx) override {
        const int last = components.numberOfItems - 1;
        if (Reset != nullptr) {
            // The hook sees the leaving value; the vacated row keeps its content.
            Reset(components[idx]);
            components[idx] = components[last];
            components.numberOfItems = last;
        } else {
            components[idx] = components[last];
            components.numberOfItems = last;
            components[last] = T{};
        }
    }

    int Count() const override { return components.numberOfItems; }

    ECSChunkArray<T> components;
};

// A handle to one pool element; empty when pool1 is none.
template <class T>
struct ComponentRef {
    ComponentRef() = default;
    ComponentRef(ComponentPool<T>* pool1, int componentIdx1)
        : pool1(pool1), componentIdx1(componentIdx1) {}

    T& ref1() const {
        KORVAN_ASSERT(pool1 != nullptr, "ComponentRef is empty");
        return (*pool1)[componentIdx1];
    }

    ComponentPool<T>* pool1 = nullptr;
    int componentIdx1 = 0;
};

}  // namespace Korvan::Ecs
