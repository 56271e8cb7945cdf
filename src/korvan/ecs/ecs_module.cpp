// The core's registration and program-start hooks.
#include "korvan/ecs/ecs_module.h"

#include "korvan/ecs/component_id_manager.h"
#include "korvan/ecs/tag.h"

namespace Korvan::Ecs {

void RegisterComponents() {
    ComponentIdManager::Register<TagComp>();
}

void RunProgramStartHooks() {
    ComponentIdManager::Reset();
    Tag::Reset();
}

}  // namespace Korvan::Ecs
