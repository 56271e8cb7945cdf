// The entity handle all game code holds: slot index, slot generation and the world.
// Its component operations forward to the world and are defined in world.h.
//
//   Entity car = world.CreateEntity(Speed{8});
//   car.AddComponent<Parked>();                       // deferred while a filter runs
//   if (car.HasComponent<Speed>()) car.GetComponent<Speed>().value = 0;
//   car.Destroy();
//   if (!car.IsAlive()) Log::Info("{0} is gone", car.ToString());   // stale handles stay stale
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Korvan::Ecs {

class World;

struct EntityId {
    std::int32_t idx = 0;
    std::int32_t generationId = 0;

    bool operator==(const EntityId&) const = default;
};

class Entity {
public:
    // idx 0 and generation 0 without a world: "undefined", not the null entity.
    constexpr Entity() = default;
    constexpr Entity(World* world, int idx, int generationId)
        : id{idx, generationId}, world(world) {}
    constexpr Entity(World* world, EntityId id) : id(id), world(world) {}

    static const Entity Null;

    [[nodiscard]] bool IsAlive() const;
    // Compares the id only; the world is not looked at.
    [[nodiscard]] bool IsNull() const { return id == EntityId{-1, -1}; }
    [[nodiscard]] std::string ToString() const;

    template <class T>
    void AddComponent(const T& componentValue = T{}) const;
    // All in one move; see World::AddComponents.
    template <class... Ts>
    void AddComponents(const Ts&... componentValues) const;
    template <class T>
    void RemoveComponent() const;
    template <class T>
    [[nodiscard]] T& GetComponent() const;
    template <class T>
    [[nodiscard]] bool HasComponent() const;
    void Destroy() const;

    // Equality ignores the world.
    bool Equals(const Entity& other) const { return id == other.id; }
    bool operator==(const Entity& other) const { return Equals(other); }
    int GetHashCode() const {
        return static_cast<int>((static_cast<std::uint32_t>(id.idx) * 397u) ^
                                static_cast<std::uint32_t>(id.generationId));
    }

    EntityId id;
    World* world = nullptr;
};

inline constexpr Entity Entity::Null{nullptr, -1, -1};

}  // namespace Korvan::Ecs

template <>
struct std::hash<Korvan::Ecs::Entity> {
    std::size_t operator()(const Korvan::Ecs::Entity& e) const {
        return static_cast<std::uint32_t>(e.GetHashCode());
    }
};
