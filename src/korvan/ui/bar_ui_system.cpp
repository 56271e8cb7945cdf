// The bars' frame: fill, milestone points, image.
#include "korvan/ui/bar_ui_system.h"

#include <algorithm>
#include <cmath>

#include "korvan/ui/bar_comp.h"
#include "korvan/ui/bar_points_comp.h"
#include "korvan/ui/image_comp.h"
#include "korvan/ui/ui_state_comp.h"
#include "platform/time/time.h"

namespace Korvan::UI {
namespace {
// Moves each bar's fill by the frame time, then brings milestone points and image in line with it.
// The order of the three passes in Update matters: the later two read the currentFillAmount that
// the first has just written, so points and picture show the same frame's fill. nActivePoints
// carries the last count from frame to frame.
constexpr float kLandingTolerance = 1e-5f;
}  // namespace

int BarUISystem::CountReachedPoints(const std::vector<float>& pointsFillAmounts, float fill) {
    int count = 0;
    for (float pointFill : pointsFillAmounts) {
        // The break relies on ascending fills: {0.5, 0.3} with a fill of 0.4 gives 0, although the
        // second point is below it.
        if (pointFill > fill) break;
        ++count;
    }
    return count;
}

void BarUISystem::Update() {
    const float dt = Platform::Time::deltaTime();
    Q().For<BarComp>([dt](BarComp& bar) {
        // At speed 2 and a frame of 0.1 s the step is 0.2: from 0.5 towards 1 the fill goes 0.7,
        // 0.9, then lands on 1 instead of overshooting to 1.1.
        const float step = bar.fillSpeed * dt;
        const float remaining = bar.targetFillAmount - bar.currentFillAmount;
        // The tolerance keeps rounding in the sum of steps from costing one more frame.
        if (std::abs(remaining) <= step + kLandingTolerance)
            bar.currentFillAmount = bar.targetFillAmount;
        else
            bar.currentFillAmount += remaining > 0 ? step : -step;
    });

    Q().For<BarComp, BarPointsComp>([](BarComp& bar, BarPointsComp& points) {
        const int count = CountReachedPoints(points.pointsFillAmounts, bar.currentFillAmount);
        if (count == points.nActivePoints) return;
        points.nActivePoints = count;
        for (std::size_t i = 0; i < points.points.size(); ++i) {
            const Ecs::Entity& point = points.points[i];
            if (!point.IsAlive() || !point.HasComponent<UIStateComp>()) continue;
            // A count of 2 makes points 0 and 1 active and the rest inactive, so a fill that
            // glides back switches points off again.
            const int state = static_cast<int>(i) < count ? UIStateComp::ACTIVE_STATE
                                                          : UIStateComp::INACTIVE_STATE;
            UIStateComp& ui = point.GetComponent<UIStateComp>();
            if (ui.state == state) continue;
            ui.state = state;
            // Inside the iteration the marker arrives when it ends, still before the frame's
            // state changes are shown.
            point.AddComponent(UIStateChangedComp{});
        }
    });

    Q().For<BarComp, ImageComp>([](BarComp& bar, ImageComp& image) {
        if (image.image) image.image->SetFillAmount(bar.currentFillAmount);
    });
}

}  // namespace Korvan::UI
