// Tweens on entities: ask an entity for a tween, build the chain on the runner it returns and
// forget it; TweenSystem plays it and removes it when it has finished.
//
//   EntityTweenExtensions::Tween(car, false)
//       .MoveTo(0.4f, lineCentre, Easing::SmoothStop2)
//       .AddCallback([car] { car.GetComponent<CarComp>().animationPlaying = false; });
#pragma once

#include "korvan/ecs/entity.h"
#include "korvan/tween/tween_runner.h"

namespace Korvan::Tween::EntityTweenExtensions {

// A runner on the entity's transform (the entity must be alive and bound to a scene object),
// stored as its TweenComp. A tween it already had is dropped where it stands and never advances
// again; the new chain starts from the pose of now. Inside an iteration the component arrives
// when the iteration ends, but the runner can be built on at once. The reference stays valid as
// long as the entity holds the tween.
TweenRunner& Tween(Ecs::Entity entity, bool isLocal = false);

// Plays the entity's tween to its end at once (ForceToEnd) and marks it completed; true if it
// did. False, changing nothing, without a tween; false as well for a tween already completed,
// which is removed. The callbacks it fires run with the world locked, as in TweenSystem, so the
// structural changes they make wait until it returns.
bool ForceCompleteTween(Ecs::Entity entity);

}  // namespace Korvan::Tween::EntityTweenExtensions
