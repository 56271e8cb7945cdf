// Reflection for the few classes that need it (the cheat registry, a development overlay):
// a class lists the members it wants seen, and tools read, write and call them by name.
//
//   class LevelState {
//       ...
//       KORVAN_REFLECT(LevelState,
//           KORVAN_FIELD(nFixedUpdateCall),
//           KORVAN_FIELD_ATTR(triggerLevelComplete, CheatTriggerAttribute{{KeyCode::C}}),
//           KORVAN_METHOD_ATTR(LoadGameObjectEntities, CheatAttribute{{KeyCode::L}}),
//           KORVAN_METHOD(SpawnCars).Param("count", 3).Param("speed"));
//   };
//
// - Put the block last in the class body: it may name private members and it ends in the
//   public section. Only the members listed are described, in the order listed.
// - KORVAN_FIELD(x) / KORVAN_METHOD(f) describe a member; .Attr(a, ...) attaches attributes
//   (any copyable struct, found again with GetAttribute<A>()); the _ATTR forms are short for it.
//   Overloaded methods cannot be listed (take one name per method).
// - .Param(name) / .Param(name, default) name the method's parameters in order and give the
//   declared defaults (C++ keeps neither at run time). Unnamed ones are arg0, arg1...
// - Values travel as ReflectValue (reflect_value.h): bool, int, float, string, or an other
//   value with its text that round-trips unchanged.
// - A derived class without a block of its own is described by its base's block.
#pragma once

#include "platform/reflect/reflect_value.h"
#include "platform/reflect/type_info.h"

#define KORVAN_REFLECT(Type, ...)                                                   \
public:                                                                             \
    using KorvanReflectedType = Type;                                               \
    static const ::Platform::TypeInfo& KorvanTypeInfo() {                           \
        using KorvanSelf = Type;                                                    \
        static const ::Platform::TypeInfo info =                                    \
            ::Platform::MakeTypeInfo<KorvanSelf>(#Type __VA_OPT__(, ) __VA_ARGS__); \
        return info;                                                                \
    }

#define KORVAN_FIELD(member) ::Platform::MakeField<KorvanSelf>(#member, &KorvanSelf::member)
#define KORVAN_FIELD_ATTR(member, ...) KORVAN_FIELD(member).Attr(__VA_ARGS__)
#define KORVAN_METHOD(member) ::Platform::MakeMethod<KorvanSelf>(#member, &KorvanSelf::member)
#define KORVAN_METHOD_ATTR(member, ...) KORVAN_METHOD(member).Attr(__VA_ARGS__)

namespace Platform {

template <class T>
concept Reflected = requires {
    typename T::KorvanReflectedType;
    { T::KorvanTypeInfo() } -> std::same_as<const TypeInfo&>;
};

// An object together with the descriptor that reads it; type is null for unreflected classes.
struct ReflectedObject {
    void* instance = nullptr;
    const TypeInfo* type = nullptr;

    bool operator==(const ReflectedObject&) const = default;
};

template <class T>
const TypeInfo* TypeInfoOf() {
    if constexpr (Reflected<T>)
        return &T::KorvanTypeInfo();
    else
        return nullptr;
}

template <class T>
ReflectedObject Reflect(T& object) {
    if constexpr (Reflected<T>) {
        // The descriptor may be a base's: hand it the base part of the object.
        using Described = typename T::KorvanReflectedType;
        return {static_cast<void*>(static_cast<Described*>(&object)), &T::KorvanTypeInfo()};
    } else {
        return {static_cast<void*>(&object), nullptr};
    }
}

}  // namespace Platform
