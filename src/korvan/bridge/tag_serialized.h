// TagSerialized: gives the bound entity a TagComp for the tag named on the script.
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
