// DestroyTogetherComp: the entity lives and dies with another one.
#pragma once

#include "korvan/ecs/entity.h"

namespace Korvan::Misc {

struct DestroyTogetherComp {
    Ecs::Entity entity = Ecs::Entity::Null;
};

}  // namespace Korvan::Misc
