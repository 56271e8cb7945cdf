// TweenComp: the tween an entity is playing. At most one per entity; a new tween replaces it.
//
//   if (car.HasComponent<TweenComp>() && !car.GetComponent<TweenComp>().completed) Wait();
#pragma once

#include <memory>

#include "korvan/tween/tween_runner.h"

namespace Korvan::Tween {

struct TweenComp {
    // Shared so the record stays copyable; the entity's row is its owner, and the runner goes
    // back to recycled storage when the component goes.
    std::shared_ptr<TweenRunner> tweenRunner;
    // The runner finished or was forced to its end; the component goes on the next
    // TweenSystem.Update or ForceCompleteTween.
    bool completed = false;
};

}  // namespace Korvan::Tween
