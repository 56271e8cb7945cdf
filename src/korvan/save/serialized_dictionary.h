// A dictionary that survives the JSON serializer: written as two parallel lists, "keys" and
// "values", in enumeration order, and rebuilt from them on reading.
//
//   SerializedDictionary<std::string, int> best;   // {"keys": [...], "values": [...]} in the file
//   best.Set("level_03", 12);
#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "korvan/save/ordered_dictionary.h"
#include "platform/log/assert.h"

namespace Korvan::Save {

template <class K, class V>
class SerializedDictionary : public OrderedDictionary<K, V> {
public:
    // Filled only around serialisation.
    std::vector<K> keys;
    std::vector<V> values;

    // The value of a key the caller knows is present. Without the check, a missing key reads
    // as an empty value.
    const V& operator[](const K& key) const {
        const V* value = this->Find(key);
        KORVAN_ASSERT(value != nullptr, "the key is not in the dictionary");
        if (value == nullptr) {
            static const V missing{};
            return missing;
        }
        return *value;
    }

    void OnBeforeSerialize() {
        keys.clear();
        values.clear();
        for (const auto& [key, value] : *this) {
            keys.push_back(key);
            values.push_back(value);
        }
    }

    // Throws on a repeated key, and when the lists differ in length.
    void OnAfterDeserialize() {
        this->Clear();
        if (keys.size() != values.size()) {
            throw std::invalid_argument("keys and values differ in length");
        }
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (!this->Set(keys[i], values[i])) {
                throw std::invalid_argument("An item with the same key has already been added: " +
                                            nlohmann::json(keys[i]).dump());
            }
        }
    }
};

template <class BasicJson, class K, class V>
void to_json(BasicJson& j, const SerializedDictionary<K, V>& dictionary) {
    BasicJson keys = BasicJson::array();
    BasicJson values = BasicJson::array();
    for (const auto& [key, value] : dictionary) {
        keys.push_back(key);
        values.push_back(value);
    }
    j = BasicJson::object();
    j["keys"] = std::move(keys);
    j["values"] = std::move(values);
}

template <class BasicJson, class K, class V>
void from_json(const BasicJson& j, SerializedDictionary<K, V>& dictionary) {
    dictionary.keys.clear();
    dictionary.values.clear();
    if (auto it = j.find("keys"); it != j.end()) it->get_to(dictionary.keys);
    if (auto it = j.find("values"); it != j.end()) it->get_to(dictionary.values);
    dictionary.OnAfterDeserialize();
}

}  // namespace Korvan::Save
