// What a component type is: a plain value record, copied by value into archetype tables.
// Registration (ComponentIdManager::Register) is what makes a type known to the core; the
// concept only keeps out types that cannot live in a pool.
//
//   struct Speed { float value = 0; };               // plain data: a component as it stands
//   static_assert(IComponent<Speed>);
//   ComponentIdManager::Register<Speed>();            // in its module's RegisterComponents
#pragma once

#include <concepts>
#include <type_traits>

namespace Korvan::Ecs {

template <class T>
concept IComponent = std::is_class_v<T> && std::default_initializable<T> && std::copyable<T> &&
                     !std::is_polymorphic_v<T> &&
                     !std::is_const_v<T>;

}  // namespace Korvan::Ecs
