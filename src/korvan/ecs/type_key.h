// A unique, allocation-free key per C++ type: systems and injected objects are looked up by it.
//
//   std::unordered_map<TypeKey, SystemBase*> byType;
//   byType[TypeKeyOf<CarSystem>()] = &carSystem;            // no RTTI, no allocation
#pragma once

namespace Korvan::Ecs {

using TypeKey = const void*;

namespace Detail {
template <class T>
inline constexpr char typeKeyAnchor = 0;
}  // namespace Detail

// Exact type, as written: a base class and its derived class give different keys.
template <class T>
constexpr TypeKey TypeKeyOf() {
    return &Detail::typeKeyAnchor<T>;
}

}  // namespace Korvan::Ecs
