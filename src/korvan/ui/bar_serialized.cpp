// The bar points' authoring: entities from the point objects, content checks.
#include "korvan/ui/bar_serialized.h"

#include "korvan/ui/ui_state_comp.h"

namespace Korvan::UI {

// Turns authored point objects into the entities of a BarPointsComp and checks the authored
// content. GetComponent fills a copy, leaving the authored component as it was, and a missing
// object becomes Entity::Null at its index, so later points still line up with their fills.
BarPointsComp BarPointsSerialized::GetComponent() {
    BarPointsComp made = component;
    made.points.clear();
    made.points.reserve(points.size());
    for (const auto& point : points)
        made.points.push_back(point ? point->entity : Ecs::Entity::Null);
    return made;
}

std::optional<std::string> BarPointsSerialized::CH_Validate() const {
    if (!component.pointParent) return "pointParent must not be null";
    if (points.empty()) return "points must not be empty";
    for (const auto& point : points) {
        if (!point ||
            point->gameObject()->GetScript<Bridge::SerializedComponent<UIStateComp>>() == nullptr)
            return "points must have UIStateComp component";
    }
    return std::nullopt;
}

}  // namespace Korvan::UI
