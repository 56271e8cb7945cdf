// The stored form of one save value: {"data": <value>}. Any T that nlohmann-json converts
// (int, bool, float, string, records with to_json / from_json) can be stored.
//
//   SaveJson json = EntryData<int>{12};       // {"data": 12}
//   int level = json.get<EntryData<int>>().data;
#pragma once

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace Korvan::Save {

template <class T>
struct EntryData {
    T data{};
};

template <class BasicJson, class T>
void to_json(BasicJson& j, const EntryData<T>& entry) {
    j = BasicJson::object();
    j["data"] = entry.data;
}

// A missing "data" or a value of the wrong type throws: the caller decides what a broken
// entry means. Numbers are taken only when they fit: the JSON library would turn 99999999999
// into some other int, or 2.5 into 2, without a word.
template <class BasicJson, class T>
void from_json(const BasicJson& j, EntryData<T>& entry) {
    const BasicJson& data = j.at("data");
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        if (!data.is_number_integer())
            throw std::invalid_argument("expected an integer, got " + data.dump());
        const bool fits =
            data.is_number_unsigned()
                ? data.template get<std::uint64_t>() <=
                      static_cast<std::uint64_t>(std::numeric_limits<T>::max())
                : data.template get<std::int64_t>() >= std::numeric_limits<T>::min() &&
                      data.template get<std::int64_t>() <= std::numeric_limits<T>::max();
        if (!fits) throw std::out_of_range("integer out of range: " + data.dump());
        entry.data = data.template get<T>();
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!data.is_number()) throw std::invalid_argument("expected a number, got " + data.dump());
        entry.data = data.template get<T>();
        if (!std::isfinite(entry.data))
            throw std::out_of_range("number out of range: " + data.dump());
    } else {
        data.get_to(entry.data);
    }
}

}  // namespace Korvan::Save
