// Creates each system type of a level once, on first request, and hands out that instance.
// It schedules nothing: the level controller calls the systems' own methods in its order.
//
//   SystemManager systems(world);
//   systems.Get<CarSpawnSystem>().Update();   // made on the first request...
//   systems.Get<CarSpawnSystem>().Update();   // ...the same instance on every later one
#pragma once

#include <memory>
#include <type_traits>
#include <unordered_map>

#include "korvan/ecs/type_key.h"
#include "platform/event/event.h"
#include "platform/reflect/reflect.h"

namespace Korvan::Ecs {

class SystemBase;
class World;

class SystemManager {
public:
    explicit SystemManager(World& world);
    ~SystemManager();
    SystemManager(const SystemManager&) = delete;
    SystemManager& operator=(const SystemManager&) = delete;

    // The single instance of T, created with its parameterless constructor on the first call
    // (and described as a T for whoever reflects systems).
    template <class T>
    T& Get();

    // Announces the system to onNewSystem, then registers it under type. A type that is
    // already registered is refused (the first system stays).
    void Add(std::unique_ptr<SystemBase> system, TypeKey type);

    // Owns the systems.
    std::unordered_map<TypeKey, std::unique_ptr<SystemBase>> systems;
    World* world;
    // Called for every system the manager creates, before it is registered.
    Platform::Event<SystemBase&> onNewSystem;
};

template <class T>
T& SystemManager::Get() {
    static_assert(std::is_base_of_v<SystemBase, T>, "systems derive from SystemBase");
    const TypeKey key = TypeKeyOf<T>();
    auto found = systems.find(key);
    if (found != systems.end()) return static_cast<T&>(*found->second);
    auto system = std::make_unique<T>();
    T& instance = *system;
    instance.systemManager = this;
    instance.reflected = Platform::Reflect(instance);
    Add(std::move(system), key);
    return instance;
}

}  // namespace Korvan::Ecs
