// Filters: a condition built from a world and run with For, e.g.
//     world.Q().Exclude<Parked>().For<Position, Velocity>([](Position& p, Velocity& v) { ... });
// A filter is a value that owns its condition, so filters can be built, kept and run in any
// order: `const Filter moving = world.Q().Exclude<Parked>();` serves every frame.
// Callbacks take references to the components, with or without a leading Entity. While a
// filter runs the world is locked: additions, removals and destructions wait for the end of
// the outermost iteration; creating entities and writing through references are immediate.
#pragma once

#include <cstdint>
#include <tuple>
#include <type_traits>
#include <utility>

#include "korvan/ecs/archetype.h"
#include "korvan/ecs/component_mask.h"
#include "korvan/ecs/component_pool.h"
#include "korvan/ecs/tag.h"
#include "korvan/ecs/world.h"

namespace Korvan::Ecs {

class FilterExtensions {
public:
    // A filter over the world without conditions; a tag other than 0 requires a TagComp
    // holding that tag.
    [[nodiscard]] static Filter Q(World& world, int tag = 0);
};

class Filter {
public:
    // The callback shapes For accepts (IteratorWithEntity<> takes the entity alone); any
    // callable of these shapes serves, lambdas included.
    template <class... Ts>
    using Iterator = void(Ts&... components);
    template <class... Ts>
    using IteratorWithEntity = void(Entity entity, Ts&... components);

    // Without conditions; a tag other than 0 requires a TagComp holding that tag.
    Filter(World* world, int tag);

    // A new filter with T required (Include) or forbidden (Exclude); this one is unchanged.
    template <class T>
    [[nodiscard]] Filter Include() const {
        Filter narrower = *this;
        narrower.componentMask.IncludeComponent(ComponentInfo<T>::Id());
        return narrower;
    }
    template <class T>
    [[nodiscard]] Filter Exclude() const {
        Filter narrower = *this;
        narrower.componentMask.ExcludeComponent(ComponentInfo<T>::Id());
        return narrower;
    }

    // Requires Ts and calls iterator(entity, ts&...) or iterator(ts&...) for every match,
    // archetype by archetype in creation order, row by row. Allocates nothing once the
    // condition's query exists. Returns this filter with Ts required.
    template <class... Ts, class F>
    Filter For(F&& iterator) const;

    // Removes T from every matching entity once the iteration ends; include T first.
    template <class T>
    void RemoveComponentAll() const {
        World* w = world;
        For([w](const Entity& entity) { w->RemoveComponent<T>(entity.id); });
    }

    // T of the first matching entity, or an empty reference.
    template <class T>
    [[nodiscard]] ComponentRef<T> Singleton() const;

    ComponentMask componentMask;
    World* world;
    int tag;

private:
    template <bool WithEntity, class F, class... Ts, std::size_t... I>
    void Walk(F& iterator, Archetype& archetype, int n, std::index_sequence<I...>) const;
};

// Locks the world for one iteration; unlocking on the way out also when a callback throws.
class IterationLock {
public:
    explicit IterationLock(World& world) : world_(world) { world_.LockComponentOperations(); }
    ~IterationLock() { world_.UnlockComponentOperation(); }
    IterationLock(const IterationLock&) = delete;
    IterationLock& operator=(const IterationLock&) = delete;

private:
    World& world_;
};

template <class... Ts, class F>
Filter Filter::For(F&& iterator) const {
    static_assert(sizeof...(Ts) <= 4, "For takes at most four component types");
    constexpr bool withEntity = std::is_invocable_v<F&, Entity&, Ts&...>;
    static_assert(withEntity || (sizeof...(Ts) > 0 && std::is_invocable_v<F&, Ts&...>),
                  "the callback must take (Entity, Ts&...) or (Ts&...)");
    Filter required = *this;
    (required.componentMask.IncludeComponent(ComponentInfo<Ts>::Id()), ...);

    World& w = *world;
    IterationLock lock(w);
    Query* q = w.GetQuery(required.componentMask);
    const int count = static_cast<int>(q->archetypes.size());
    for (int k = 0; k < count; ++k)
        q->archetypeEntityNumberBuffer[static_cast<std::size_t>(k)] =
            q->archetypes[static_cast<std::size_t>(k)]->entities.numberOfItems;
    for (int k = 0; k < count; ++k) {
        // Read when reached: a nested iteration over the same query may have recaptured it.
        const int n = q->archetypeEntityNumberBuffer[static_cast<std::size_t>(k)];
        if (n == 0) continue;
        Walk<withEntity, F, Ts...>(iterator, *q->archetypes[static_cast<std::size_t>(k)], n,
                                   std::index_sequence_for<Ts...>{});
    }
    return required;
}

template <bool WithEntity, class F, class... Ts, std::size_t... I>
void Filter::Walk(F& iterator, Archetype& archetype, int n, std::index_sequence<I...>) const {
    constexpr int kChunk = Archetype::kChunkSize;
    std::tuple<ComponentPool<Ts>*...> pools{archetype.GetComponentPool<Ts>()...};
    ComponentPool<TagComp>* tagPool = tag != 0 ? archetype.GetComponentPool<TagComp>() : nullptr;
    // Chunks never move, so one chunk's storage is held while its rows are visited, even if a
    // callback makes the archetype grow.
    for (int start = 0; start < n; start += kChunk) {
        const int count = n - start < kChunk ? n - start : kChunk;
        [[maybe_unused]] const int chunk = start / kChunk;
        std::tuple<Ts*...> columns{std::get<I>(pools)->components.Chunk(chunk)...};
        // Read apart: a callback that looks only at the index never loads a generation.
        [[maybe_unused]] const std::int32_t* indices = archetype.entities.Indices(chunk);
        [[maybe_unused]] const std::int32_t* generations = archetype.entities.Generations(chunk);
        auto visit = [&](int j) {
            if constexpr (WithEntity) {
                Entity entity(world, indices[j], generations[j]);
                iterator(entity, std::get<I>(columns)[j]...);
            } else {
                iterator(std::get<I>(columns)[j]...);
            }
        };
        if (tagPool == nullptr) {
            for (int j = 0; j < count; ++j) visit(j);
        } else {
            const TagComp* tags = tagPool->components.Chunk(chunk);
            for (int j = 0; j < count; ++j)
                if (tags[j].tagHash == tag) visit(j);
        }
    }
}

template <class T>
ComponentRef<T> Filter::Singleton() const {
    ComponentMask mask = componentMask;
    mask.IncludeComponent(ComponentInfo<T>::Id());
    Query* q = world->GetQuery(mask);
    for (Archetype* archetype : q->archetypes) {
        const int n = archetype->entities.numberOfItems;
        if (n == 0) continue;
        if (tag == 0) return ComponentRef<T>(archetype->GetComponentPool<T>(), 0);
        ComponentPool<TagComp>* tagPool = archetype->GetComponentPool<TagComp>();
        for (int r = 0; r < n; ++r)
            if ((*tagPool)[r].tagHash == tag)
                return ComponentRef<T>(archetype->GetComponentPool<T>(), r);
    }
    return ComponentRef<T>(nullptr, 0);
}

inline Filter World::Q(int tag) {
    return FilterExtensions::Q(*this, tag);
}

}  // namespace Korvan::Ecs
