// Moving the store's entries between the live cache and the two lists the file holds.
#include "korvan/save/game_save_data.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "korvan/save/declared_entries.h"

namespace Korvan::Save {

void GameSaveData::OnAfterLoad() {
    if (keys.size() != jsonValues.size()) {
        throw std::out_of_range("keys (" + std::to_string(keys.size()) + ") and jsonValues (" +
                                std::to_string(jsonValues.size()) + ") differ in length");
    }
    for (std::size_t i = 0; i < jsonValues.size(); ++i) {
        cache.Set(keys[i], CacheEntry{std::nullopt, jsonValues[i]});
    }
    if (std::optional<std::string> broken = DeclaredEntries::FirstUndecodable(cache)) {
        cache.Clear();
        throw std::invalid_argument(*broken);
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
    // Every copy this store writes has both lists; one without them is not a save.
    data.ReadBaseMembers(j);
    for (const char* member : {"keys", "jsonValues"})
        if (!j.contains(member)) throw std::invalid_argument(std::string("no \"") + member + "\"");
    j.at("keys").get_to(data.keys);
    j.at("jsonValues").get_to(data.jsonValues);
}

}  // namespace Korvan::Save
