// The module's component registrations.
#include "korvan/misc/misc_module.h"

#include "korvan/ecs/component_id_manager.h"
#include "korvan/misc/animator_comp.h"
#include "korvan/misc/coroutine_comp.h"
#include "korvan/misc/destroy_later_comp.h"
#include "korvan/misc/destroy_out_of_screen_comp.h"
#include "korvan/misc/destroy_together_comp.h"
#include "korvan/misc/detach_and_follow_parent_comp.h"

namespace Korvan::Misc {

// Keep the sequence: the header promises this order and gives the call a fixed place among the
// other modules'. A type added here, even at the end, still comes before whatever the later
// modules register.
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
