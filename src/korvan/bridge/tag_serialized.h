// TagSerialized: gives the bound entity a TagComp for the tag named on the script.
//
//   go->AddScript<GameObjectEntity>();
//   go->AddScript<TagSerialized>()->tagName = "first_move_target";
//   world.Q(Ecs::Tag::Hash("first_move_target")).For<TransformComp>(...);   // once bound
#pragma once

#include <string>

#include "korvan/bridge/serialized_component.h"
#include "korvan/ecs/tag.h"

namespace Korvan::Bridge {

class TagSerialized : public SerializedComponent<Ecs::TagComp> {
public:
    std::string tagName;

    // The tag number of tagName, also kept in component.tagHash.
    Ecs::TagComp GetComponent() override;
};

}  // namespace Korvan::Bridge
