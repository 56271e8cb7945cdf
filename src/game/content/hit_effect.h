// The hit effect: a short-lived burst where a blocked line change bumps; its entity ends itself
// after kHitEffectLifeTime seconds through DestroyLaterComp.
#pragma once

#include "platform/resources/template.h"

namespace Game {

inline constexpr const char* kHitEffectTemplate = "CarHitParticle";
inline constexpr float kHitEffectLifeTime = 1.0f;

const Platform::Template& HitEffectTemplate();

}  // namespace Game
