// A typed save entry: a key and a default. Game code keeps these as static values, e.g.
//
//     static inline const DataEntry<int> lastUnlockedLevel{"last_unlocked_level", 1};
//     int level = lastUnlockedLevel.V();
//     lastUnlockedLevel.SetV(level + 1);   // memory only; the auto-save writes the file
//
// The entry holds no value itself: every read and write goes through the game's save object.
// While it lives its key is declared (declared_entries.h), so that a save copy whose text for
// it does not decode is not taken for a good one.
#pragma once

#include <string>
#include <utility>

#include "korvan/save/declared_entries.h"
#include "korvan/save/entry_data.h"
#include "korvan/save/game_save.h"

namespace Korvan::Save {

template <class T>
struct DataEntry {
    std::string key;
    T defaultValue{};

    DataEntry(std::string key, T defaultValue)
        : key(std::move(key)), defaultValue(std::move(defaultValue)) {
        DeclaredEntries::Add(this->key, &DeclaredEntries::Decodes<T>);
    }
    DataEntry(const DataEntry& other) : key(other.key), defaultValue(other.defaultValue) {
        DeclaredEntries::Add(key, &DeclaredEntries::Decodes<T>);
    }
    DataEntry& operator=(const DataEntry& other) {
        if (this == &other) return *this;
        DeclaredEntries::Remove(key, &DeclaredEntries::Decodes<T>);
        key = other.key;
        defaultValue = other.defaultValue;
        DeclaredEntries::Add(key, &DeclaredEntries::Decodes<T>);
        return *this;
    }
    ~DataEntry() { DeclaredEntries::Remove(key, &DeclaredEntries::Decodes<T>); }

    T V() const { return GameSave::Get(key, EntryData<T>{defaultValue}).data; }
    void SetV(T value) const { GameSave::Set(key, EntryData<T>{std::move(value)}); }
};

}  // namespace Korvan::Save
