// The declarations, kept in a table that outlives every static DataEntry.
#include "korvan/save/declared_entries.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace Korvan::Save {
namespace {

struct Declaration {
    // Together with the key this identifies a declaration: Decodes<T> is a separate function for
    // each T.
    DeclaredEntries::Check check;
    int count;
};

// Built on first use, so DataEntry statics of any file can declare themselves at start-up.
std::unordered_map<std::string, std::vector<Declaration>>& Table() {
    // Construction finishes inside the first DataEntry constructor, so static destruction takes
    // the table down after that entry, whose destructor still calls Remove.
    static std::unordered_map<std::string, std::vector<Declaration>> table;
    return table;
}

}  // namespace

void DeclaredEntries::Add(const std::string& key, Check check) {
    std::vector<Declaration>& declarations = Table()[key];
    for (Declaration& d : declarations)
        if (d.check == check) {
            ++d.count;
            return;
        }
    declarations.push_back({check, 1});
}

void DeclaredEntries::Remove(const std::string& key, Check check) {
    auto found = Table().find(key);
    if (found == Table().end()) return;
    std::vector<Declaration>& declarations = found->second;
    for (auto it = declarations.begin(); it != declarations.end(); ++it)
        if (it->check == check && --it->count == 0) {
            declarations.erase(it);
            break;
        }
    if (declarations.empty()) Table().erase(found);
}

std::optional<std::string> DeclaredEntries::FirstUndecodable(
    const OrderedDictionary<std::string, CacheEntry>& cache) {
    for (const auto& [key, entry] : cache) {
        auto found = Table().find(key);
        // Once a value is set the JSON text is stale, so only undecoded entries are checked.
        if (found == Table().end() || entry.value) continue;
        // A key declared with two types must decode as both.
        for (const Declaration& d : found->second)
            if (std::string why = d.check(entry.json); !why.empty())
                return "entry " + Platform::DumpJson(Platform::Json(key)) + ": " + why;
    }
    return std::nullopt;
}

}  // namespace Korvan::Save
