// The stored form of one save value: {"data": <value>}. Any T that nlohmann-json converts
// (int, bool, float, string, records with to_json / from_json) can be stored.
#pragma once

#include <nlohmann/json.hpp>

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
// entry means.
template <class BasicJson, class T>
void from_json(const BasicJson& j, EntryData<T>& entry) {
    j.at("data").get_to(entry.data);
}

}  // namespace Korvan::Save
