// Distance searches over a filter.
#include "korvan/bridge/distance_search.h"

#include <limits>

#include "korvan/bridge/transform_comp.h"

namespace Korvan::Bridge {

// Each strictly smaller distance replaces the kept one: 5, 3, 3 keeps 5, then the first 3. An
// infinite or NaN distance never passes the comparison, so such an entity is not chosen.
DistanceSearchResult GetClosestEntity(const Ecs::Filter& filter, Platform::Vector3 pos) {
    DistanceSearchResult result{Ecs::Entity::Null, std::numeric_limits<float>::max()};
    filter.For<TransformComp>([&](Ecs::Entity& entity, TransformComp& t) {
        const float distance = Platform::Vector3::Distance(t.transform->position(), pos);
        if (distance < result.distance) result = {entity, distance};
    });
    return result;
}

DistanceSearchResult GetFarthestEntity(const Ecs::Filter& filter, Platform::Vector3 pos) {
    // The start is lowest(), not min(): min() is the smallest positive normal float, and an entity
    // exactly at pos, with distance 0, would lose to that.
    DistanceSearchResult result{Ecs::Entity::Null, std::numeric_limits<float>::lowest()};
    filter.For<TransformComp>([&](Ecs::Entity& entity, TransformComp& t) {
        const float distance = Platform::Vector3::Distance(t.transform->position(), pos);
        if (distance > result.distance) result = {entity, distance};
    });
    return result;
}

DistanceSearchResult GetClosestEntity(const Ecs::Filter& filter, Platform::Vector3 pos,
                                      const DistanceFunc& distanceFunc) {
    DistanceSearchResult result{Ecs::Entity::Null, std::numeric_limits<float>::max()};
    filter.For([&](Ecs::Entity& entity) {
        // Any measure works if smaller means nearer; result.distance is then in that measure's
        // unit. An empty distanceFunc throws at the first entity.
        const float distance = distanceFunc(pos, entity);
        if (distance < result.distance) result = {entity, distance};
    });
    return result;
}

}  // namespace Korvan::Bridge
