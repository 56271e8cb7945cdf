// Query text for debugging.
#include "korvan/ecs/query.h"

#include <fmt/format.h>

#include <vector>

#include "korvan/ecs/component_id_manager.h"

namespace Korvan::Ecs {

namespace {
// Copies the ids into a vector in the order Iterate yields them, since GetComponentNames is called
// with a list, not a BitSet; an empty set gives an empty list.
std::vector<int> Ids(const BitSet& set) {
    std::vector<int> ids;
    for (int id : set.Iterate()) ids.push_back(id);
    return ids;
}
}  // namespace

std::string Query::ToString() const {
    return fmt::format(
        "Query +{} -{} {} archetypes",
        ComponentIdManager::GetComponentNames(Ids(componentMask.includeComponentSet)),
        ComponentIdManager::GetComponentNames(Ids(componentMask.excludeComponentSet)),
        archetypes.size());
}

}  // namespace Korvan::Ecs
