// Key registration, the shared map and the text form of a map.
#include "korvan/services/parameter_map.h"

#include <set>
#include <unordered_map>

namespace Korvan::Services {
namespace {

// Function-local so that keys defined at program start in any file find it ready.
struct KeyRegistry {
    int hash = 0;
    std::set<std::string> keySet;
    std::unordered_map<int, std::string> hashToKey;
};

KeyRegistry& Keys() {
    static KeyRegistry registry;
    return registry;
}

}  // namespace

int ParameterMap::Hash(std::string key) {
    KeyRegistry& keys = Keys();
    // Counting up before use makes the first id 1, so the 0 in a default-built Entry never belongs
    // to a registered key.
    const int id = ++keys.hash;
    keys.keySet.insert(key);
    keys.hashToKey.emplace(id, std::move(key));
    return id;
}

const std::string& ParameterMap::GetKey(int hash) {
    // Static because the result goes out by reference: a local empty string would be gone before
    // the caller read it.
    static const std::string unknown;
    const KeyRegistry& keys = Keys();
    auto it = keys.hashToKey.find(hash);
    return it == keys.hashToKey.end() ? unknown : it->second;
}

ParameterMap& ParameterMap::New() {
    static ParameterMap parameterMap;
    // Only count_ drops to 0 here. The old entries stay in values with their buffers, and a
    // reference kept from an earlier call sees this same emptied map.
    parameterMap.Clear();
    return parameterMap;
}

const ParameterMap::Entry* ParameterMap::Find(int hash) const {
    // Stops at count_, since slots beyond it still carry the hashes of earlier events and would
    // match falsely.
    for (int i = 0; i < count_; ++i) {
        if (values[i].hash == hash) return &values[i];
    }
    return nullptr;
}

ParameterMap::Entry& ParameterMap::Slot(int hash) {
    for (int i = 0; i < count_; ++i) {
        if (values[i].hash == hash) return values[i];
    }
    // After a three-entry event and a Clear, count_ is 0 and the size 3, so the next three new
    // keys reuse those slots. Growth can move the entries, so a returned reference holds only
    // until another key is added.
    if (count_ == static_cast<int>(values.size())) values.emplace_back();
    Entry& entry = values[count_++];
    entry.hash = hash;
    return entry;
}

std::string ParameterMap::ToString() const {
    std::string text = "Params: ";
    for (int i = 0; i < count_; ++i) {
        const Entry& entry = values[i];
        std::string value = std::visit(
            [&entry](const auto& held) -> std::string {
                using H = std::decay_t<decltype(held)>;
                if constexpr (std::is_same_v<H, std::monostate>) {
                    return "";
                } else if constexpr (std::is_same_v<H, std::string>) {
                    return held;
                } else if constexpr (std::is_same_v<H, bool>) {
                    return held ? "true" : "false";
                } else if constexpr (std::is_same_v<H, std::any>) {
                    return entry.text ? entry.text(held) : "(value)";
                } else {
                    return fmt::format("{}", held);
                }
            },
            entry.value);
        text += fmt::format("{0}:{1}, ", GetKey(entry.hash), value);
    }
    return text;
}

}  // namespace Korvan::Services
