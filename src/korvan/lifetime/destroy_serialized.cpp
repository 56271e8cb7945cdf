// The partner link taken at binding.
#include "korvan/lifetime/destroy_serialized.h"

namespace Korvan::Misc {

DestroyTogetherComp DestroyTogetherSerialized::GetComponent() {
    component.entity = entity ? entity->entity : Ecs::Entity::Null;
    return component;
}

}  // namespace Korvan::Misc
