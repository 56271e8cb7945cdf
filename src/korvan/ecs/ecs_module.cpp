// The core's registration.
#include "korvan/ecs/ecs_module.h"

#include "korvan/ecs/component_id_manager.h"
#include "korvan/ecs/tag.h"

namespace Korvan::Ecs {

void RegisterComponents() {
    ComponentIdManager::Register<TagComp>();
}

}  // namespace Korvan::Ecs
