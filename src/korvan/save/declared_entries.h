// The entries the game declares (every live DataEntry), each with a check that a stored text
// decodes as its type. A save copy counts as readable only when every declared entry it holds
// decodes: one broken entry would otherwise read as its default (level 1 for the last
// unlocked level) and the next saves would spread the loss over the good copies.
//
//   // A DataEntry<int>{"last_unlocked_level", 1} declares its key while it lives, so that:
//   if (auto bad = DeclaredEntries::FirstUndecodable(cache)) Log::Error("{0}", *bad);
#pragma once

#include <optional>
#include <string>

#include "korvan/save/cache_entry.h"
#include "korvan/save/entry_data.h"
#include "korvan/save/ordered_dictionary.h"
#include "platform/io/json.h"

namespace Korvan::Save {

class DeclaredEntries {
public:
    // Empty when the text decodes as the declared type, else why not.
    using Check = std::string (*)(const std::string& json);

    // Declarations are counted: a key stays declared while any DataEntry of it lives.
    static void Add(const std::string& key, Check check);
    static void Remove(const std::string& key, Check check);

    // "entry \"<key>\": <why>" for the first declared entry of `cache` whose text does not
    // decode; nullopt when all do. Entries nobody declares are not looked at.
    static std::optional<std::string> FirstUndecodable(
        const OrderedDictionary<std::string, CacheEntry>& cache);

    template <class T>
    static std::string Decodes(const std::string& json) {
        std::string error;
        if (std::optional<Platform::Json> parsed = Platform::ParseJson(json, &error)) {
            try {
                parsed->template get<EntryData<T>>();
                return {};
            } catch (const std::exception& e) {
                error = e.what();
            }
        }
        return error.empty() ? std::string("does not decode") : error;
    }
};

}  // namespace Korvan::Save
