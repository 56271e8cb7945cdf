// One column of an archetype table: the values of one component type, row by row, with
// swap-removal and the type's optional Reset and Assign hooks.
//
//   // A type that must let go of what it holds when it leaves an entity installs a hook once:
//   Ecs::ComponentPool<PopupComp>::Reset = &PopupComp::Reset;    // (PopupComp& leaving)
//   Ecs::ComponentPool<PopupComp>::Assign = &PopupComp::Assign;  // (PopupComp&, const PopupComp&)
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "korvan/ecs/ecs_chunk_array.h"
#include "platform/log/assert.h"

namespace Korvan::Ecs {

namespace Detail {

// An optional callback, one per component type. Assigned like a function pointer
// (`ComponentPool<T>::Reset = &Release;`, `= nullptr`); whether one is installed can be read
// without knowing the component type, so row moves skip the call when there is none.
struct HookState {
    bool installed = false;
    // Counts every installation and removal of any hook, so a list of hooks can tell cheaply
    // whether what it found out about them still holds.
    static inline std::uint32_t changes = 0;
};

template <class... Args>
class Hook : public HookState {
public:
    using Function = void (*)(Args...);

    Hook& operator=(Function function) {
        function_ = function;
        installed = function != nullptr;
        ++changes;
        return *this;
    }
    explicit operator bool() const { return installed; }
    friend bool operator==(const Hook& hook, std::nullptr_t) { return !hook.installed; }
    friend bool operator==(const Hook& hook, Function function) {
        return hook.function_ == function;
    }
    void operator()(Args... args) const { function_(args...); }

private:
    Function function_ = nullptr;
};

struct ColumnType;

// A column of the archetype a row leaves, and where its value goes.
struct OutgoingColumn {
    ChunkTable* table;
    // The target's column of the same type; none when the value leaves the entity.
    ChunkTable* to;
    const ColumnType* type;
};

// What a row move needs to know of a column's type: its size and how its values are copied,
// left (the Reset hook) and cleared.
struct ColumnType {
    // 0 for types without data (markers): nothing to copy.
    std::size_t size;
    // Trivially copyable: copied with memcpy, vacated rows are not cleared.
    bool trivial;
    const HookState* reset;
    void (*copy)(std::byte* to, const std::byte* from);
    // Runs the Reset hook on a value that leaves its entity.
    void (*leave)(std::byte* value);
    // Back to the default value, releasing what a non-trivial value holds.
    void (*clear)(std::byte* value);
    // One column's part of row r leaving: its value goes to row `to` of column.to (when there
    // is one), the column's last row fills the hole and the column ends one row shorter.
    void (*takeOut)(const OutgoingColumn& column, int r, int last, int to);
};

// Calls f with the size as a compile-time constant for the common sizes, so copies of that
// size become a few register moves; with kAnySize for every other size.
inline constexpr std::size_t kAnySize = ~std::size_t{0};
template <class F>
void WithFixedSize(std::size_t size, F&& f) {
    switch (size) {
        case 0:
            return f(std::integral_constant<std::size_t, 0>{});
        case 4:
            return f(std::integral_constant<std::size_t, 4>{});
        case 8:
            return f(std::integral_constant<std::size_t, 8>{});
        case 12:
            return f(std::integral_constant<std::size_t, 12>{});
        case 16:
            return f(std::integral_constant<std::size_t, 16>{});
        case 24:
            return f(std::integral_constant<std::size_t, 24>{});
        case 32:
            return f(std::integral_constant<std::size_t, 32>{});
        default:
            return f(std::integral_constant<std::size_t, kAnySize>{});
    }
}

// Copies one value of a column.
inline void CopyValue(const ColumnType& type, std::byte* to, const std::byte* from) {
    if (!type.trivial) {
        type.copy(to, from);
        return;
    }
    WithFixedSize(type.size, [&](auto size) {
        if constexpr (size == kAnySize)
            std::memcpy(to, from, type.size);
        else if constexpr (size > 0)
            std::memcpy(to, from, size);
    });
}

template <class T>
const ColumnType& ColumnTypeOf();

}  // namespace Detail

// Lets archetype code handle a pool without naming the element type.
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

    // The storage and the element type, for moving rows between archetypes.
    virtual Detail::ChunkTable& Table() = 0;
    virtual const Detail::ColumnType& Type() const = 0;
    virtual std::size_t CapacityBytes() const = 0;
};

template <class T>
class ComponentPool final : public IComponentPool {
public:
    static constexpr int kChunkShift = Detail::ChunkTable::kChunkShift;
    static constexpr int kChunkSize = Detail::ChunkTable::kChunkSize;

    using ResetFunction = void (*)(T& component);
    using AssignFunction = void (*)(T& component, const T& value);

    // Per component type, shared by every pool of T in every world. Installed once while the
    // program starts by the types that need them.
    static inline Detail::Hook<T&> Reset;
    static inline Detail::Hook<T&, const T&> Assign;

    ComponentPool() : components(1) {}

    T& operator[](int i) { return components[i]; }
    const T& operator[](int i) const { return components[i]; }

    void AddComponent() override { components.AddUnwritten(); }

    // Only for a component newly given to an entity; the Assign hook decides what is stored.
    void SetNewComponent(int idx, const T& value) {
        if (Assign)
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
        if (Reset) {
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

    Detail::ChunkTable& Table() override { return components; }
    const Detail::ColumnType& Type() const override { return Detail::ColumnTypeOf<T>(); }
    std::size_t CapacityBytes() const override {
        return sizeof(*this) + components.CapacityBytes();
    }

    ECSChunkArray<T> components;
};

namespace Detail {

template <class T>
T& ElementOf(const ChunkTable& table, int r) {
    return *reinterpret_cast<T*>(table.Chunks()[r >> ComponentPool<T>::kChunkShift] +
                                 static_cast<std::size_t>(r & (ComponentPool<T>::kChunkSize - 1)) *
                                     sizeof(T));
}

// Written for the type, so a row move makes one call per column and the copies are a few
// register moves; plain data in the vacated row is left as it is.
template <class T>
void TakeOutValue(const OutgoingColumn& column, int r, int last, int to) {
    if constexpr (!std::is_empty_v<T>) {
        T& hole = ElementOf<T>(*column.table, r);
        if constexpr (std::is_trivially_copyable_v<T>) {
            if (column.to != nullptr) std::memcpy(&ElementOf<T>(*column.to, to), &hole, sizeof(T));
            if (r != last) std::memcpy(&hole, &ElementOf<T>(*column.table, last), sizeof(T));
        } else {
            T& vacated = ElementOf<T>(*column.table, last);
            if (column.to != nullptr) ElementOf<T>(*column.to, to) = hole;
            if (r != last) hole = vacated;
            // What a value holds is let go with it.
            vacated = T{};
        }
    }
    column.table->numberOfItems = last;
}

template <class T>
const ColumnType& ColumnTypeOf() {
    static const ColumnType type{
        std::is_empty_v<T> ? 0 : sizeof(T),
        std::is_trivially_copyable_v<T>,
        &ComponentPool<T>::Reset,
        [](std::byte* to, const std::byte* from) {
            *reinterpret_cast<T*>(to) = *reinterpret_cast<const T*>(from);
        },
        [](std::byte* value) { ComponentPool<T>::Reset(*reinterpret_cast<T*>(value)); },
        [](std::byte* value) { *reinterpret_cast<T*>(value) = T{}; },
        &TakeOutValue<T>,
    };
    return type;
}

}  // namespace Detail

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
