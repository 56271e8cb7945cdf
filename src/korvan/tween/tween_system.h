// TweenSystem: plays every entity's tween by the frame time and removes the ones that have
// finished. Called once per unpaused frame, so tweens freeze while the level is paused.
// Callbacks run inside its iteration: the structural changes they make wait for its end.
#pragma once

#include "korvan/ecs/system_base.h"

namespace Korvan::Tween {

class TweenSystem : public Ecs::SystemBase {
public:
    void Update();
};

}  // namespace Korvan::Tween
