// The tag number of an authored tag name.
#include "korvan/bridge/tag_serialized.h"

namespace Korvan::Bridge {

Ecs::TagComp TagSerialized::GetComponent() {
    component.tagHash = Ecs::Tag::Hash(tagName);
    return component;
}

}  // namespace Korvan::Bridge
