// Program-wide component ids: dense from 1 in registration order, the bit positions of every
// component bit set. Types are registered before the registry initialises (the first world).
//
//   void RegisterComponents() {                       // a module's, called in a fixed order
//       ComponentIdManager::Register<CarComp>();
//       ComponentIdManager::Register<GridFallComp>();
//   }
//   int bit = ComponentInfo<CarComp>::Id();           // once the first world initialised it
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "korvan/ecs/component.h"
#include "korvan/ecs/component_pool.h"
#include "korvan/ecs/type_manager.h"
#include "platform/log/assert.h"

namespace Korvan::Ecs {

namespace Detail {
// Every component type whose id some code of the program asks for, listed at start-up (so a
// test can find the types that are used but that no module registers).
struct UsedComponentType {
    std::string_view (*name)();
    TypeKey key;
};
std::vector<UsedComponentType>& UsedComponentTypes();
bool ListUsedComponentType(std::string_view (*name)(), TypeKey key);
// Ends the program with a message naming the type: its id would index the registry's tables
// at -1 (ids must not depend on first use, so there is no id to give it now).
[[noreturn]] void UnregisteredComponentType(std::string_view name);
}  // namespace Detail

template <class T>
struct ComponentInfo {
    // 0 until the registry initialises, then fixed.
    static inline int id = 0;

    // The id, refusing (in every build) a type nobody registered.
    static int Id() {
        (void)listed;
        if (id <= 0) [[unlikely]]
            Detail::UnregisteredComponentType(ShortTypeName<T>());
        return id;
    }

    // Pools are created from the registry's table; this names the pool type in the build.
    static void AOTFix() { ComponentPool<T> pool; }

private:
    static inline const bool listed =
        Detail::ListUsedComponentType(&ShortTypeName<T>, TypeKeyOf<T>());
};

class ComponentIdManager {
public:
    // -1 until initialised, then the number of types + 1 (id 0 is never given out).
    static inline int numberOfComponents = -1;
    // Index id - 1.
    static inline std::vector<ComponentTypeInfo> idToType;
    static inline std::vector<CreatePoolFunction> idToCompPoolType;

    // Appends T to the type list; registering a type twice keeps its first place.
    template <IComponent T>
    static void Register() {
        const TypeKey key = TypeKeyOf<T>();
        for (const ComponentTypeInfo& info : TypeManager::components)
            if (info.key == key) return;
        KORVAN_ASSERT(numberOfComponents == -1,
                      "component type registered after the registry was initialised; register "
                      "every type before the first world is created");
        TypeManager::components.push_back(
            ComponentTypeInfo{std::string(ShortTypeName<T>()), key, &ComponentInfo<T>::id,
                              []() -> std::unique_ptr<IComponentPool> {
                                  return std::make_unique<ComponentPool<T>>();
                              }});
    }

    static void Init();
    static bool IsInitialised() { return numberOfComponents != -1; }
    static int NumberOfComponents();
    static const ComponentTypeInfo& GetComponentType(int componentId);
    static CreatePoolFunction GetComponentPoolType(int componentId);
    // Each type's short name followed by ",".
    static std::string GetComponentNames(std::span<const int> componentIds);
    // Program-start hook: back to not initialised.
    static void Reset();
    // The short names of the types the program's code uses (ComponentInfo<T>::Id) that are not
    // registered now, in no particular order.
    static std::vector<std::string> UnregisteredUsedTypes();
};

}  // namespace Korvan::Ecs
