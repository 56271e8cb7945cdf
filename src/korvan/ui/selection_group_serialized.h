// Authoring scripts of selection groups: the group names its buttons by their entity-bound scene
// objects; put SelectionGroupInitializer beside it to start with every button inactive.
//
// Objects bind in creation order and an initializer runs as soon as its own object is bound, so
// create the group's object after its buttons (a sibling after them, not their parent).
//
//   go->AddScript<GameObjectEntity>();
//   go->AddScript<SelectionGroupSerialized>()->buttons = {small, medium, large};
//   go->AddScript<SelectionGroupInitializer>();
#pragma once

#include <vector>

#include "korvan/bridge/game_object_entity.h"
#include "korvan/bridge/game_object_entity_initializer.h"
#include "korvan/bridge/serialized_component.h"
#include "korvan/ui/selection_group_comp.h"
#include "platform/object/ref.h"

namespace Korvan::UI {

class SelectionGroupSerialized : public Bridge::SerializedComponent<SelectionGroupComp> {
public:
    std::vector<Platform::Ref<Bridge::GameObjectEntity>> buttons;

    // The buttons' entities, in order; objects gone or not bound are left out.
    SelectionGroupComp GetComponent() override;
};

// Runs SelectionGroupComp.Init when the group is bound.
class SelectionGroupInitializer : public Bridge::GameObjectEntityInitializer {
public:
    void Initialize(Ecs::World& world, Ecs::Entity entity) override;
};

}  // namespace Korvan::UI
