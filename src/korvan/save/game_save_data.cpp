// Moving the store's entries between the live cache and the two lists the file holds.
#include "korvan/save/game_save_data.h"

#include <stdexcept>

namespace Korvan::Save {

void GameSaveData::OnAfterLoad() {
    if (keys.size() < jsonValues.size()) {
        throw std::out_of_range("keys (" + std::to_string(keys.size()) +
                                ") shorter than jsonValues (" + std::to_string(jsonValues.size()) +
                                ")");
    }
    for (std::size_t i = 0; i < jsonValues.size(); ++i) {
        cache.Set(keys[i], CacheEntry{std::nullopt, jsonValues[i]});
    }
}

void GameSaveData::OnBeforeSave() {
    keys.clear();
    jsonValues.clear();
    for (const auto& [key, entry] : cache) {
        keys.push_back(key);
        jsonValues.push_back(entry.value ? entry.value->ToJson() : entry.json);
    }
}

void to_json(SaveJson& j, const GameSaveData& data) {
    j = SaveJson::object();
    data.WriteBaseMembers(j);
    j["keys"] = data.keys;
    j["jsonValues"] = data.jsonValues;
}

void from_json(const SaveJson& j, GameSaveData& data) {
    if (!j.is_object())
        throw std::invalid_argument("not a save object: " + std::string(j.type_name()));
    data.ReadBaseMembers(j);
    if (auto it = j.find("keys"); it != j.end()) it->get_to(data.keys);
    if (auto it = j.find("jsonValues"); it != j.end()) it->get_to(data.jsonValues);
}

}  // namespace Korvan::Save
