// TweenSystem: plays every entity's tween by the frame time and removes the ones that have
// finished. Called once per unpaused frame, so tweens freeze while the level is paused.
// Callbacks run inside its iteration: the structural changes they make wait for its end.
//
//   Tween(car).MoveTo(0.4f, target, Easing::Linear);   // a chain (entity_tween_extensions.h)
//   sm.Get<TweenSystem>().Update();                    // once per unpaused frame plays every chain
#pragma once

#include "korvan/ecs/system_base.h"

namespace Korvan::Tween {

class TweenSystem : public Ecs::SystemBase {
public:
    void Update();
};

}  // namespace Korvan::Tween
