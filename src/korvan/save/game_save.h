// Reading and writing single entries of the game's save object. Both load the save object on
// first use; after that they touch memory only, and the file follows with the next SaveAll.
//
//   int level = GameSave::Get<int>("last_unlocked_level", 1);   // missing: stores the default
//   GameSave::Set("last_unlocked_level", level + 1);           // written with the next SaveAll
#pragma once

#include <string>

#include "korvan/save/cache_entry.h"
#include "korvan/save/game_save_data.h"
#include "korvan/save/save_utils.h"
#include "platform/io/json.h"
#include "platform/log/assert.h"
#include "platform/log/log.h"

namespace Korvan::Save {

class GameSave {
public:
    // The entry's value. An entry the store does not hold yet takes `defaultValue`, which is
    // then stored (and written with the next save). A stored text that no longer decodes as a
    // T is logged and replaced by `defaultValue`, rather than failing every read.
    template <class T>
    static T Get(const std::string& key, const T& defaultValue) {
        GameSaveData& data = SaveUtils::Load<GameSaveData>();
        CacheEntry* entry = data.cache.Find(key);
        if (entry == nullptr) {
            Set(key, defaultValue);
            return defaultValue;
        }
        if (entry->value) {
            if (const T* value = entry->value->As<T>()) return *value;
            KORVAN_ASSERT(false, "a save key is read as another type than it was stored with");
            // Without the check, read the stored value's JSON as a T.
            entry->json = entry->value->ToJson();
            entry->value.reset();
        }
        T decoded = Decode(key, entry->json, defaultValue);
        entry->value = BoxedValue::Box(decoded);
        return decoded;
    }

    // Replaces the entry's value in memory, or adds the entry.
    template <class T>
    static void Set(const std::string& key, const T& value) {
        GameSaveData& data = SaveUtils::Load<GameSaveData>();
        if (CacheEntry* entry = data.cache.Find(key)) {
            entry->value = BoxedValue::Box(value);
        } else {
            data.cache.Set(key, CacheEntry{BoxedValue::Box(value), std::string()});
        }
    }

private:
    template <class T>
    static T Decode(const std::string& key, const std::string& json, const T& defaultValue) {
        std::string error;
        if (std::optional<Platform::Json> parsed = Platform::ParseJson(json, &error)) {
            try {
                return parsed->template get<T>();
            } catch (const std::exception& e) {
                error = e.what();
            }
        }
        Platform::Log::Error("[GameSave] Entry \"{0}\" unreadable, using its default: {1}", key,
                             error);
        return defaultValue;
    }
};

}  // namespace Korvan::Save
