// DestroyTogetherComp: the entity lives and dies with another one.
//
//   label.AddComponent(DestroyTogetherComp{car});  // the label goes when the car does
#pragma once

#include "korvan/ecs/entity.h"

namespace Korvan::Misc {

struct DestroyTogetherComp {
    Ecs::Entity entity = Ecs::Entity::Null;
};

}  // namespace Korvan::Misc
