// The list of component types of the program. Each module registers its types, in a fixed
// order, from its RegisterComponents(); ids follow this list, so they are the same every run.
//
//   for (const ComponentTypeInfo& type : TypeManager::GetComponentTypes())
//       Log::Info("{0}", type.name);                         // in registration order
//   std::string_view name = ShortTypeName<Game::CarComp>();  // "CarComp"
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "korvan/ecs/type_key.h"

namespace Korvan::Ecs {

class IComponentPool;

using CreatePoolFunction = std::unique_ptr<IComponentPool> (*)();

struct ComponentTypeInfo {
    std::string name;  // short name, without namespaces
    TypeKey key;
    int* id;  // ComponentInfo<T>::id
    CreatePoolFunction createPool;
};

class TypeManager {
public:
    // Grows by registration, never emptied.
    static inline std::vector<ComponentTypeInfo> components;

    static const std::vector<ComponentTypeInfo>& GetComponentTypes() { return components; }
};

// The name of T without its namespaces or enclosing function ("Game::CarComp" -> "CarComp").
std::string_view ShortTypeName(std::string_view prettyFunction);

template <class T>
std::string_view ShortTypeName() {
    return ShortTypeName(std::string_view(__PRETTY_FUNCTION__));
}

}  // namespace Korvan::Ecs
