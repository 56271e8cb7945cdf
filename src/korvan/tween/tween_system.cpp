// One frame of every entity tween.
#include "korvan/tween/tween_system.h"

#include "korvan/ecs/filter.h"
#include "korvan/tween/tween_comp.h"
#include "platform/time/time.h"

namespace Korvan::Tween {

void TweenSystem::Update() {
    const float deltaTime = Platform::Time::deltaTime();
    Q().For<TweenComp>([deltaTime](Ecs::Entity& entity, TweenComp& comp) {
        TweenRunner* runner = comp.tweenRunner.get();
        if (runner != nullptr) {
            // Replaced: the new tween takes the component when the iteration ends.
            if (runner->superseded()) return;
            if (!runner->UpdateForward(deltaTime)) return;
            if (runner->superseded()) return;  // replaced by one of its own callbacks
        }
        comp.completed = true;
        entity.RemoveComponent<TweenComp>();
    });
}

}  // namespace Korvan::Tween
