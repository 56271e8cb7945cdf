// DestroySystem: ends entities' lives in the late phase of a frame: those wholly outside the
// main camera's view, those whose lifetime ran out, and those whose partner is gone.
// Destructions happen at the end of each pass, so a chain of DestroyTogetherComp links goes
// one link per call.
//
//   sm.Get<DestroySystem>().LateUpdate();     // once per frame, in the late phase
#pragma once

#include <array>

#include "korvan/ecs/system_base.h"
#include "platform/math/plane.h"

namespace Korvan::Misc {

class DestroySystem : public Ecs::SystemBase {
public:
    // Reused by every frustum test, so the pass allocates nothing.
    std::array<Platform::Plane, 6> frustumPlaneBuffer{};

    // Off screen (needs a main camera; without one nothing counts as off screen), then
    // DestroyLaterComp (destroyed on the call after the one that brings lifeTime to 0 or
    // below; otherwise counted down by the frame delta), then DestroyTogetherComp.
    void LateUpdate();
};

}  // namespace Korvan::Misc
