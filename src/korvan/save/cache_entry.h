// One entry of the in-memory store: its decoded value, or the JSON text it was loaded with
// until someone reads it.
//
//   BoxedValue box = BoxedValue::Box(12);
//   if (const int* level = box.As<int>()) Use(*level);   // null when another type was stored
#pragma once

#include <any>
#include <optional>
#include <string>

#include "platform/io/json.h"

namespace Korvan::Save {

// A decoded value of any storable type, able to turn itself back into JSON text.
class BoxedValue {
public:
    template <class T>
    static BoxedValue Box(T value) {
        BoxedValue box;
        box.value_ = std::move(value);
        box.dump_ = [](const std::any& v) {
            return Platform::DumpJson(std::any_cast<const T&>(v));
        };
        return box;
    }

    // nullptr when the box holds another type.
    template <class T>
    const T* As() const {
        return std::any_cast<T>(&value_);
    }

    std::string ToJson() const { return dump_(value_); }

private:
    BoxedValue() = default;
    std::any value_;
    std::string (*dump_)(const std::any&) = nullptr;
};

class CacheEntry {
public:
    // None until decoded from `json` or set by the game.
    std::optional<BoxedValue> value;
    // The entry's text as loaded; stale once `value` is set.
    std::string json;
};

}  // namespace Korvan::Save
