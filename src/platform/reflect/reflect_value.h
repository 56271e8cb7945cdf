// The values that travel through reflected members: a small variant a development overlay can
// show and edit, plus the conversions between it and the members' own C++ types.
//
//   ReflectValue value = ToValue(3.5f);         // float
//   std::string shown = ToString(value);        // "3.5", for an overlay
#pragma once

#include <fmt/format.h>

#include <any>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

namespace Platform {

// A member whose type the variant cannot carry: its printable text, and (for copyable types)
// the value itself, so that reading and writing it back round-trips unchanged.
struct OtherValue {
    std::string text;
    std::any value;

    bool operator==(const OtherValue& o) const { return text == o.text; }
};

// std::monostate is "no value": the result of a void method, an empty slot.
using ReflectValue = std::variant<std::monostate, bool, int, float, std::string, OtherValue>;

// Readable name of a C++ type ("bool", "int", "Game::LevelState"), taken from the compiler.
template <class T>
std::string_view TypeName() {
    if constexpr (std::is_same_v<T, bool>)
        return "bool";
    else if constexpr (std::is_same_v<T, int>)
        return "int";
    else if constexpr (std::is_same_v<T, float>)
        return "float";
    else if constexpr (std::is_same_v<T, double>)
        return "double";
    else if constexpr (std::is_same_v<T, std::string>)
        return "string";
    else {
        // "... [with T = Foo; ...]" (GCC) or "... [T = Foo]" (Clang).
        std::string_view f = __PRETTY_FUNCTION__;
        auto start = f.find("T = ");
        if (start == std::string_view::npos) return f;
        start += 4;
        auto end = f.find_first_of(";]", start);
        return f.substr(start, end - start);
    }
}

// What each alternative is called, for tools and messages.
std::string_view KindName(const ReflectValue& value);

// Display text: "true", "3", "0.5", the string itself, the other value's text, "" for none.
std::string ToString(const ReflectValue& value);

template <class T>
ReflectValue ToValue(const T& v) {
    if constexpr (std::is_same_v<T, bool>) {
        return v;
    } else if constexpr (std::is_integral_v<T>) {
        if (std::in_range<int>(v)) return static_cast<int>(v);
        return OtherValue{fmt::format("{}", v), std::any(v)};
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<float>(v);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return v;
    } else {
        OtherValue other;
        if constexpr (fmt::is_formattable<T>::value) {
            other.text = fmt::format("{}", v);
        } else if constexpr (std::is_enum_v<T>) {
            other.text = fmt::format("{}", static_cast<std::underlying_type_t<T>>(v));
        } else {
            other.text = std::string(TypeName<T>());
        }
        if constexpr (std::is_copy_constructible_v<T>) other.value = v;
        return other;
    }
}

// The value as a T, or none when it does not fit: ints widen to floats, never the reverse;
// an integer out of T's range does not fit; other values fit only the type they came from.
template <class T>
std::optional<T> FromValue(const ReflectValue& value) {
    if (const auto* other = std::get_if<OtherValue>(&value)) {
        if constexpr (std::is_copy_constructible_v<T>) {
            if (const T* held = std::any_cast<T>(&other->value)) return *held;
        }
        return std::nullopt;
    }
    if constexpr (std::is_same_v<T, bool>) {
        if (const bool* b = std::get_if<bool>(&value)) return *b;
    } else if constexpr (std::is_integral_v<T>) {
        if (const int* i = std::get_if<int>(&value)) {
            if (std::in_range<T>(*i)) return static_cast<T>(*i);
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        if (const float* f = std::get_if<float>(&value)) return static_cast<T>(*f);
        if (const int* i = std::get_if<int>(&value)) return static_cast<T>(*i);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (const auto* s = std::get_if<std::string>(&value)) return *s;
    }
    return std::nullopt;
}

}  // namespace Platform
