// DebugEntityMono: a slot debugging tools fill to show which entity an object stands for.
//
//   go->AddScript<DebugEntityMono>()->entity = entity;   // shown beside the object by a tool
#pragma once

#include "korvan/ecs/entity.h"
#include "platform/object/script.h"

namespace Korvan::Bridge {

class DebugEntityMono : public Platform::Script {
public:
    Ecs::Entity entity = Ecs::Entity::Null;
};

}  // namespace Korvan::Bridge
