// Authoring scripts of bars and their milestone points.
//
//   auto* points = bar->AddScript<BarPointsSerialized>();
//   points->component.pointParent = bar->rectTransform();
//   points->points = {first->GetScript<GameObjectEntity>(), second->GetScript<GameObjectEntity>()};
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "korvan/bridge/game_object_entity.h"
#include "korvan/bridge/serialized_component.h"
#include "korvan/ui/bar_comp.h"
#include "korvan/ui/bar_points_comp.h"
#include "platform/object/ref.h"

namespace Korvan::UI {

class BarSerialized : public Bridge::SerializedComponent<BarComp> {};

// The points are entity-bound scene objects, each with a UIStateSerialized; their entities
// become BarPointsComp.points. A binding batch creates all its entities before setting any up,
// so the points may be bound together with the bar.
class BarPointsSerialized : public Bridge::SerializedComponent<BarPointsComp> {
public:
    std::vector<Platform::Ref<Bridge::GameObjectEntity>> points;

    BarPointsComp GetComponent() override;
    // The first content error: "pointParent must not be null", "points must not be empty" or
    // "points must have UIStateComp component".
    std::optional<std::string> CH_Validate() const;
};

}  // namespace Korvan::UI
