// The module's component registrations.
#include "korvan/lifetime/lifetime_module.h"

#include "korvan/ecs/component_id_manager.h"
#include "korvan/lifetime/animator_comp.h"
#include "korvan/lifetime/coroutine_comp.h"
#include "korvan/lifetime/destroy_later_comp.h"
#include "korvan/lifetime/destroy_out_of_screen_comp.h"
#include "korvan/lifetime/destroy_together_comp.h"
#include "korvan/lifetime/detach_and_follow_parent_comp.h"

namespace Korvan::Misc {

void RegisterComponents() {
    using Ecs::ComponentIdManager;
    ComponentIdManager::Register<AnimatorComp>();
    ComponentIdManager::Register<CoroutineComp>();
    ComponentIdManager::Register<DestroyLaterComp>();
    ComponentIdManager::Register<DestroyOutOfScreenComp>();
    ComponentIdManager::Register<DestroyTogetherComp>();
    ComponentIdManager::Register<DetachAndFollowParentComp>();
}

}  // namespace Korvan::Misc
