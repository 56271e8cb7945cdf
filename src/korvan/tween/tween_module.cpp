// The module's component registration.
#include "korvan/tween/tween_module.h"

#include "korvan/ecs/component_id_manager.h"
#include "korvan/tween/tween_comp.h"

namespace Korvan::Tween {

void RegisterComponents() {
    Ecs::ComponentIdManager::Register<TweenComp>();
}

}  // namespace Korvan::Tween
