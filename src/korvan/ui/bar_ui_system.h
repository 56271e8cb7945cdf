// BarUISystem: glides every bar's fill towards its target, switches the milestone points the
// fill has passed, and shows the fill in the bar's image. Run by UISystem.Update once a frame.
//
//   int reached = BarUISystem::CountReachedPoints({0.3f, 0.6f, 1.0f}, 0.65f);   // 2
#pragma once

#include <vector>

#include "korvan/ecs/system_base.h"

namespace Korvan::UI {

class BarUISystem : public Ecs::SystemBase {
public:
    void Update();
    // The number of leading points at or below the fill: counting stops at the first above it.
    static int CountReachedPoints(const std::vector<float>& pointsFillAmounts, float fill);
};

}  // namespace Korvan::UI
