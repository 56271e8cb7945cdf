// Descriptors of reflected classes: fields (read, write), methods (parameters, call) and the
// attributes attached to them. Built by the KORVAN_REFLECT block of reflect.h.
//
//   for (const FieldInfo& field : type.fields)       // type: a TypeInfo from reflect.h
//       if (field.HasAttribute<Shown>()) Show(field.name, field.Read(instance));
#pragma once

#include <any>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/log/assert.h"
#include "platform/reflect/reflect_value.h"

namespace Platform {

// Attributes are plain structs (CheatAttribute{...}) looked up by their type.
struct Attributed {
    std::vector<std::any> attributes;

    // The first attribute of type A, or null.
    template <class A>
    const A* GetAttribute() const {
        for (const std::any& a : attributes) {
            if (const A* found = std::any_cast<A>(&a)) return found;
        }
        return nullptr;
    }
    template <class A>
    bool HasAttribute() const {
        return GetAttribute<A>() != nullptr;
    }
};

struct FieldInfo : Attributed {
    std::string name;
    std::string typeName;
    std::type_index type = typeid(void);
    std::function<ReflectValue(const void*)> read;
    std::function<bool(void*, const ReflectValue&)> write;

    ReflectValue Read(const void* instance) const { return read(instance); }
    // False, leaving the field alone, when the value does not fit its type or it is const.
    bool Write(void* instance, const ReflectValue& value) const { return write(instance, value); }

    template <class... A>
    FieldInfo& Attr(A... attribute) {
        (attributes.emplace_back(std::move(attribute)), ...);
        return *this;
    }
};

struct ParameterInfo {
    std::string name;
    std::string typeName;
    std::type_index type = typeid(void);
    // The declared default, when the block gave one.
    std::optional<ReflectValue> defaultValue;
    // A default-constructed value of the type (none for types without a default constructor).
    ReflectValue emptyValue;
    std::optional<ReflectValue> (*convert)(const ReflectValue&) = nullptr;

    // The value a caller starts with: the declared default, else the default-constructed one.
    const ReflectValue& InitialValue() const { return defaultValue ? *defaultValue : emptyValue; }
    // The value carried in this parameter's type (3 becomes 3.0f for a float), or none.
    std::optional<ReflectValue> Convert(const ReflectValue& value) const { return convert(value); }
};

struct MethodInfo : Attributed {
    std::string name;
    std::string returnTypeName;
    std::vector<ParameterInfo> parameters;
    std::function<std::optional<ReflectValue>(void*, std::span<const ReflectValue>)> call;

    // The result (none-value for void), or nullopt without calling when the arguments are not
    // one per parameter, each fitting its type.
    std::optional<ReflectValue> Call(void* instance, std::span<const ReflectValue> args) const {
        return call(instance, args);
    }

    // Names the next unnamed parameter, optionally with its declared default.
    MethodInfo& Param(std::string paramName) { return NameParameter(std::move(paramName), {}); }
    template <class V>
    MethodInfo& Param(std::string paramName, V&& defaultValue) {
        using D = std::decay_t<V>;
        if constexpr (std::is_convertible_v<D, std::string_view> &&
                      !std::is_same_v<D, std::string>) {
            return NameParameter(std::move(paramName),
                                 ReflectValue(std::string(std::string_view(defaultValue))));
        } else {
            return NameParameter(std::move(paramName), ToValue(D(defaultValue)));
        }
    }
    MethodInfo& NameParameter(std::string paramName, std::optional<ReflectValue> defaultValue) {
        for (ParameterInfo& p : parameters) {
            if (!p.name.empty()) continue;
            p.name = std::move(paramName);
            if (defaultValue) {
                p.defaultValue = p.Convert(*defaultValue);
                KORVAN_ASSERT(p.defaultValue, "default value does not fit the parameter's type");
            }
            return *this;
        }
        KORVAN_ASSERT(false, "more parameters named than the method has");
        return *this;
    }

    template <class... A>
    MethodInfo& Attr(A... attribute) {
        (attributes.emplace_back(std::move(attribute)), ...);
        return *this;
    }
};

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;

    const FieldInfo* FindField(std::string_view fieldName) const;
    const MethodInfo* FindMethod(std::string_view methodName) const;

    void Add(FieldInfo field) { fields.push_back(std::move(field)); }
    // Parameters left unnamed are called arg0, arg1...
    void Add(MethodInfo method);
};

namespace ReflectDetail {

template <class T>
std::optional<ReflectValue> ConvertTo(const ReflectValue& value) {
    auto typed = FromValue<T>(value);
    if (!typed) return std::nullopt;
    return ToValue(*typed);
}

template <class T>
ParameterInfo MakeParameter() {
    ParameterInfo p;
    p.typeName = std::string(TypeName<T>());
    p.type = typeid(T);
    if constexpr (std::is_default_constructible_v<T>) p.emptyValue = ToValue(T{});
    p.convert = &ConvertTo<T>;
    return p;
}

// invoke(instance, args...) runs the method on a typed instance.
template <class R, class... Args, class Invoke>
MethodInfo MakeMethodInfo(std::string_view name, Invoke invoke) {
    MethodInfo m;
    m.name = std::string(name);
    m.returnTypeName = std::string(TypeName<std::remove_cvref_t<R>>());
    m.parameters = {MakeParameter<std::remove_cvref_t<Args>>()...};
    m.call = [invoke](void* instance,
                      std::span<const ReflectValue> args) -> std::optional<ReflectValue> {
        if (args.size() != sizeof...(Args)) return std::nullopt;
        return [&]<std::size_t... I>(std::index_sequence<I...>)->std::optional<ReflectValue> {
            // Every argument is converted before the call, so the call never sees a half list.
            std::tuple<std::optional<std::remove_cvref_t<Args>>...> typed{
                FromValue<std::remove_cvref_t<Args>>(args[I])...};
            if (!(std::get<I>(typed).has_value() && ...)) return std::nullopt;
            if constexpr (std::is_void_v<R>) {
                invoke(instance, static_cast<Args>(*std::get<I>(typed))...);
                return ReflectValue{};
            } else {
                return ToValue(invoke(instance, static_cast<Args>(*std::get<I>(typed))...));
            }
        }
        (std::index_sequence_for<Args...>{});
    };
    return m;
}

}  // namespace ReflectDetail

// Self is the described class; the member may belong to one of its bases.
template <class Self, class C, class M>
requires(!std::is_function_v<M>) FieldInfo MakeField(std::string_view name, M C::*member) {
    using D = std::remove_cv_t<M>;
    FieldInfo f;
    f.name = std::string(name);
    f.typeName = std::string(TypeName<D>());
    f.type = typeid(D);
    f.read = [member](const void* instance) {
        const C& object = *static_cast<const Self*>(instance);
        return ToValue(object.*member);
    };
    if constexpr (!std::is_const_v<M> && std::is_move_assignable_v<D>) {
        f.write = [member](void* instance, const ReflectValue& value) {
            auto typed = FromValue<D>(value);
            if (!typed) return false;
            C& object = *static_cast<Self*>(instance);
            object.*member = std::move(*typed);
            return true;
        };
    } else {
        f.write = [](void*, const ReflectValue&) { return false; };
    }
    return f;
}

template <class Self, class C, class R, class... Args>
MethodInfo MakeMethod(std::string_view name, R (C::*method)(Args...)) {
    return ReflectDetail::MakeMethodInfo<R, Args...>(
        name, [method](void* instance, Args... args) -> R {
            C& object = *static_cast<Self*>(instance);
            return (object.*method)(std::forward<Args>(args)...);
        });
}

template <class Self, class C, class R, class... Args>
MethodInfo MakeMethod(std::string_view name, R (C::*method)(Args...) const) {
    return ReflectDetail::MakeMethodInfo<R, Args...>(
        name, [method](void* instance, Args... args) -> R {
            const C& object = *static_cast<const Self*>(instance);
            return (object.*method)(std::forward<Args>(args)...);
        });
}

template <class Self, class... Members>
TypeInfo MakeTypeInfo(std::string_view name, Members&&... members) {
    TypeInfo info;
    info.name = std::string(name);
    info.type = typeid(Self);
    (info.Add(std::forward<Members>(members)), ...);
    return info;
}

}  // namespace Platform
