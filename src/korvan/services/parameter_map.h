// Events as small typed maps. A key is an integer id handed out once per key object; values are
// stored type-erased. New() hands back the one shared map, emptied, so sending an event builds no
// map and, once warmed up, reuses even the string buffers of the last event.
//
//   const ParameterMapKey<int> Coins{"coins"};
//   analytics->SendEvent(ParameterMap::New().Set(CommonKeys::EventName, "shop").Set(Coins, 10));
#pragma once

#include <fmt/format.h>

#include <any>
#include <concepts>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/log/assert.h"

namespace Korvan::Services {

template <class T>
struct ParameterMapKey;

class ParameterMap {
public:
    // Registers a key name and returns a new id, even for a name seen before: two keys built
    // from one name never see each other's values.
    static int Hash(std::string key);
    // The name behind an id; empty for an id never handed out.
    static const std::string& GetKey(int hash);
    // The shared map, with every entry removed. Fill it and send it at once; nothing may call
    // New while an event is being handled.
    static ParameterMap& New();

    // Stores the value under the key, replacing an earlier one (which keeps its place).
    template <class T, class V>
    requires std::constructible_from<T, V&&> ParameterMap& Set(const ParameterMapKey<T>& key,
                                                               V&& value);
    // The key must be present: Has and TryGet are the safe forms.
    template <class T>
    const T& Get(const ParameterMapKey<T>& key) const;
    // False and T's zero value when the key is missing.
    template <class T>
    bool TryGet(const ParameterMapKey<T>& key, T& value) const;
    template <class T>
    bool Has(const ParameterMapKey<T>& key) const {
        return Find(key.hash) != nullptr;
    }

    // "Params: " then "name:value, " per entry, in the order the keys were first set.
    std::string ToString() const;

    int Count() const { return count_; }
    void Clear() { count_ = 0; }

private:
    // The types events carry stay inline; anything else goes into a std::any.
    using Value =
        std::variant<std::monostate, int, std::int64_t, float, double, bool, std::string, std::any>;
    template <class T>
    static constexpr bool kInline =
        std::is_same_v<T, int> || std::is_same_v<T, std::int64_t> || std::is_same_v<T, float> ||
        std::is_same_v<T, double> || std::is_same_v<T, bool> || std::is_same_v<T, std::string>;

    struct Entry {
        int hash = 0;
        Value value;
        // The text form of a value held in the std::any.
        std::string (*text)(const std::any&) = nullptr;
    };

    template <class T>
    static std::string AnyText(const std::any& value) {
        if constexpr (fmt::is_formattable<T>::value) {
            return fmt::format("{}", std::any_cast<const T&>(value));
        } else {
            return "(value)";
        }
    }

    const Entry* Find(int hash) const;
    // The entry of the key, or a fresh one after the last; slots past the end are reused.
    Entry& Slot(int hash);
    template <class T>
    const T* Lookup(int hash) const;

    // Entries in the order their keys were first set; only the first count_ are live.
    std::vector<Entry> values;
    int count_ = 0;
};

// A typed key: the id of a registered name. T is the type of the values stored under it.
template <class T>
struct ParameterMapKey {
    explicit ParameterMapKey(std::string key) : hash(ParameterMap::Hash(std::move(key))) {}
    int hash;
};

// --- templates ---

template <class T, class V>
requires std::constructible_from<T, V&&> ParameterMap& ParameterMap::Set(
    const ParameterMapKey<T>& key, V&& value) {
    Entry& entry = Slot(key.hash);
    if constexpr (kInline<T>) {
        T* held = std::get_if<T>(&entry.value);
        if constexpr (std::is_assignable_v<T&, V&&>) {
            if (held) {
                *held = std::forward<V>(value);  // a string keeps its buffer
                return *this;
            }
        }
        entry.value.template emplace<T>(std::forward<V>(value));
    } else {
        entry.value.template emplace<std::any>(std::in_place_type<T>, std::forward<V>(value));
        entry.text = &AnyText<T>;
    }
    return *this;
}

template <class T>
const T* ParameterMap::Lookup(int hash) const {
    const Entry* entry = Find(hash);
    if (!entry) return nullptr;
    if constexpr (kInline<T>) {
        return std::get_if<T>(&entry->value);
    } else {
        const std::any* any = std::get_if<std::any>(&entry->value);
        return any ? std::any_cast<T>(any) : nullptr;
    }
}

template <class T>
const T& ParameterMap::Get(const ParameterMapKey<T>& key) const {
    const T* value = Lookup<T>(key.hash);
    KORVAN_ASSERT(value, "ParameterMap::Get: the key is missing or holds another type");
    if (!value) {
        static const T zero{};
        return zero;
    }
    return *value;
}

template <class T>
bool ParameterMap::TryGet(const ParameterMapKey<T>& key, T& value) const {
    if (const T* found = Lookup<T>(key.hash)) {
        value = *found;
        return true;
    }
    value = T{};
    return false;
}

}  // namespace Korvan::Services
