// The base of every system: a bundle of methods over one world. A system's constructor runs
// before it knows its manager, so everything that needs the world happens in its methods.
//
//   class BrakeSystem : public SystemBase {
//   public:
//       void Update() {
//           auto* road = GetInjection<RoadConditions>();   // world.Inject(&conditions) before
//           Q().Exclude<Parked>().For<Speed>([&](Speed& s) { s.value *= road->grip; });
//       }
//   };
//   systems.Get<BrakeSystem>().Update();                // called by its level controller
#pragma once

#include "korvan/ecs/filter.h"
#include "korvan/ecs/system_manager.h"
#include "korvan/ecs/world.h"
#include "platform/reflect/reflect.h"

namespace Korvan::Ecs {

class SystemBase {
public:
    virtual ~SystemBase() = default;
    SystemBase(const SystemBase&) = delete;
    SystemBase& operator=(const SystemBase&) = delete;

    World& world() const { return *systemManager->world; }
    [[nodiscard]] Filter Q(int tag = 0) const { return FilterExtensions::Q(world(), tag); }
    template <class T>
    T& Get() const {
        return systemManager->Get<T>();
    }
    template <class T>
    T* GetInjection() const {
        return world().GetInjection<T>();
    }

    // Set by the manager right after construction.
    SystemManager* systemManager = nullptr;
    // The system as its own class describes it (KORVAN_REFLECT), for the cheat registry; type
    // null when the class has no description. Set by SystemManager::Get, which knows the class.
    Platform::ReflectedObject reflected;

protected:
    SystemBase() = default;
};

}  // namespace Korvan::Ecs
