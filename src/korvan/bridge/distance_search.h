// Nearest and farthest entity of a filter from a point. The first of equal distances wins.
// An empty filter gives Entity::Null with the start distance (the largest finite float for
// the closest, the most negative one for the farthest).
//
//   DistanceSearchResult nearest = GetClosestEntity(world.Q().Include<CarComp>(), finger);
//   if (!nearest.entity.IsNull() && nearest.distance < 2) Select(nearest.entity);
#pragma once

#include <functional>

#include "korvan/ecs/entity.h"
#include "korvan/ecs/filter.h"
#include "platform/math/vector3.h"

namespace Korvan::Bridge {

struct DistanceSearchResult {
    Ecs::Entity entity = Ecs::Entity::Null;
    float distance = 0;
};

using DistanceFunc = std::function<float(Platform::Vector3 pos, Ecs::Entity e1)>;

// Over the filter's entities that have a TransformComp, by their world position.
DistanceSearchResult GetClosestEntity(const Ecs::Filter& filter, Platform::Vector3 pos);
DistanceSearchResult GetFarthestEntity(const Ecs::Filter& filter, Platform::Vector3 pos);
// Over every entity of the filter, by distanceFunc(pos, entity).
DistanceSearchResult GetClosestEntity(const Ecs::Filter& filter, Platform::Vector3 pos,
                                      const DistanceFunc& distanceFunc);

}  // namespace Korvan::Bridge
