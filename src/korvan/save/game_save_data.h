// The game's one save object: every entry of the store in a single file, each entry's value
// carried as its own JSON text so that entries of any type share two string lists.
//
//   GameSaveData& save = SaveUtils::Load<GameSaveData>();   // game_save/game_save_N.data
#pragma once

#include <string>
#include <vector>

#include "korvan/save/cache_entry.h"
#include "korvan/save/ordered_dictionary.h"
#include "korvan/save/serialized_data.h"

namespace Korvan::Save {

class GameSaveData final : public SerializedData<GameSaveData> {
public:
    static constexpr SaveSettingsAttribute saveSettings{"game_save", 3};

    // Parallel lists, only filled around saving and loading.
    std::vector<std::string> keys;
    std::vector<std::string> jsonValues;
    // Not serialized: the live entries, in the order their keys entered the store.
    OrderedDictionary<std::string, CacheEntry> cache;

    // Every entry becomes an undecoded one; a repeated key keeps its later text. Throws when
    // `keys` and `jsonValues` differ in length or a declared entry does not decode.
    void OnAfterLoad() override;
    // Decoded entries are written from memory, untouched ones exactly as they were loaded.
    void OnBeforeSave() override;
};

void to_json(SaveJson& j, const GameSaveData& data);
void from_json(const SaveJson& j, GameSaveData& data);

}  // namespace Korvan::Save
