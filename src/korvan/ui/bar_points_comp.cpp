// Laying the bar's milestone points out along its width.
#include "korvan/ui/bar_points_comp.h"

#include <algorithm>

#include "korvan/bridge/transform_comp.h"
#include "korvan/ecs/world.h"
#include "korvan/ui/ui_state_comp.h"

namespace Korvan::UI {

// Resets a bar's milestones: copies the fills, then places each living point and makes it
// inactive. nActivePoints returns to 0 to match those states, because BarUISystem::Update compares
// its own count with it to decide whether points need switching.
void BarPointsComp::Init(std::span<const float> fillAmounts) {
    pointsFillAmounts.assign(fillAmounts.begin(), fillAmounts.end());
    nActivePoints = 0;
    // Measured from the parent's left edge, wherever its pivot is.
    const Platform::Rect parentRect = pointParent ? pointParent->rect() : Platform::Rect{};
    // The shorter list sets the limit: with 3 points and 2 fills, only points 0 and 1 are touched.
    const std::size_t n = std::min(points.size(), pointsFillAmounts.size());
    for (std::size_t i = 0; i < n; ++i) {
        const Ecs::Entity& point = points[i];
        if (!point.IsAlive()) continue;
        if (point.HasComponent<Bridge::TransformComp>()) {
            Platform::Transform* transform = point.GetComponent<Bridge::TransformComp>().transform;
            Platform::RectTransform* rect = transform ? transform->AsRect() : nullptr;
            if (rect != nullptr) {
                rect->SetAnchorMin({0, rect->anchorMin().y});
                rect->SetAnchorMax({0, rect->anchorMax().y});
                // A parent 200 wide with a centred pivot has x = -100, so a fill of 0.75 lands at
                // -100 + 150 = 50.
                rect->SetLocalPosition(
                    {parentRect.x + pointsFillAmounts[i] * parentRect.width, 0, 0});
            }
        }
        if (point.HasComponent<UIStateComp>()) {
            point.GetComponent<UIStateComp>().state = UIStateComp::INACTIVE_STATE;
            point.AddComponent(UIStateChangedComp{});
        }
    }
}

}  // namespace Korvan::UI
