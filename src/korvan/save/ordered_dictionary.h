// A dictionary that enumerates in insertion order, the order in which save entries (and
// serialized dictionaries) are written back. Keys are never removed, only added or replaced.
//
//   OrderedDictionary<std::string, int> counts;
//   counts.Set("b", 1);
//   counts.Set("a", 2);
//   for (const auto& [key, value] : counts) Write(key, value);   // "b" first: insertion order
#pragma once

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Korvan::Save {

template <class K, class V>
class OrderedDictionary {
public:
    using Pair = std::pair<K, V>;

    std::size_t size() const { return pairs_.size(); }
    bool empty() const { return pairs_.empty(); }
    bool ContainsKey(const K& key) const { return index_.contains(key); }

    V* Find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &pairs_[it->second].second;
    }
    const V* Find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &pairs_[it->second].second;
    }

    // Adds the key, or replaces its value in place (keeping its position). False when the key
    // was already there.
    bool Set(K key, V value) {
        if (V* existing = Find(key)) {
            *existing = std::move(value);
            return false;
        }
        index_.emplace(key, pairs_.size());
        pairs_.emplace_back(std::move(key), std::move(value));
        return true;
    }

    void Clear() {
        pairs_.clear();
        index_.clear();
    }

    // Read-only: a changed key would no longer match its index.
    auto begin() const { return pairs_.begin(); }
    auto end() const { return pairs_.end(); }

private:
    std::vector<Pair> pairs_;
    std::unordered_map<K, std::size_t> index_;
};

}  // namespace Korvan::Save
