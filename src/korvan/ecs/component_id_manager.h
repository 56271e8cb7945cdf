// Program-wide component ids: dense from 1 in registration order, the bit positions of every
// component bit set. Types are registered before the registry initialises (the first world).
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

template <class T>
struct ComponentInfo {
    // 0 until the registry initialises, then fixed.
    static inline int id = 0;

    // The id, refusing a type nobody registered (ids must not depend on first use).
    static int Id() {
        KORVAN_ASSERT(id > 0,
                      "component type used but not registered: call "
                      "ComponentIdManager::Register<T>() from its module's RegisterComponents()");
        return id;
    }

    // Pools are created from the registry's table; this names the pool type in the build.
    static void AOTFix() { ComponentPool<T> pool; }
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
};

}  // namespace Korvan::Ecs
