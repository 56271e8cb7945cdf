// Starting, replacing and forcing entity tweens.
#include "korvan/tween/entity_tween_extensions.h"

#include <memory>
#include <utility>

#include "korvan/bridge/entity_lookups.h"
#include "korvan/ecs/filter.h"
#include "korvan/ecs/world.h"
#include "korvan/tween/tween_comp.h"
#include "platform/log/assert.h"

namespace Korvan::Tween::EntityTweenExtensions {

TweenRunner& Tween(Ecs::Entity entity, bool isLocal) {
    KORVAN_ASSERT(entity.IsAlive(), "a tween on an entity that is not alive");
    std::shared_ptr<TweenRunner> runner =
        TweenRunner::Create(Bridge::GetTransform(entity), isLocal);
    TweenRunner& built = *runner;
    // Inside an iteration the old component stays until the new one lands; superseded, the old
    // runner is not advanced meanwhile, and TweenSystem does not remove the component under the
    // new one when the old chain happens to finish first.
    if (entity.HasComponent<TweenComp>()) {
        if (TweenRunner* old = entity.GetComponent<TweenComp>().tweenRunner.get()) old->Supersede();
    }
    entity.AddComponent(TweenComp{std::move(runner), false});
    return built;
}

bool ForceCompleteTween(Ecs::Entity entity) {
    if (!entity.HasComponent<TweenComp>()) return false;
    TweenComp& comp = entity.GetComponent<TweenComp>();
    if (comp.completed) {
        entity.RemoveComponent<TweenComp>();
        return false;
    }
    {
        // Locked, the callbacks cannot move the entity's row, so `comp` stays valid.
        Ecs::IterationLock lock(*entity.world);
        if (TweenRunner* runner = comp.tweenRunner.get()) runner->ForceToEnd();
        comp.completed = true;
    }
    return true;
}

}  // namespace Korvan::Tween::EntityTweenExtensions
