// BarPointsComp: milestone markers along a bar. Point i sits at fill pointsFillAmounts[i] and
// is active (state 0) once the bar's shown fill has reached it and every point before it.
//
//   const float stars[] = {0.3f, 0.6f, 1.0f};
//   progress.GetComponent<BarPointsComp>().Init(stars);   // three markers along the bar
#pragma once

#include <span>
#include <vector>

#include "korvan/ecs/entity.h"
#include "platform/object/rect_transform.h"
#include "platform/object/ref.h"

namespace Korvan::UI {

struct BarPointsComp {
    // Each with a UIStateComp and bound to a UI object.
    std::vector<Ecs::Entity> points;
    int nActivePoints = 0;
    std::vector<float> pointsFillAmounts;
    // The rectangle the points are laid along, from its left edge.
    Platform::Ref<Platform::RectTransform> pointParent;

    // Places every point at its fill along pointParent's width, from its left edge, and makes it
    // inactive (marked as changed). Points beyond fillAmounts keep their place and state.
    void Init(std::span<const float> fillAmounts);
};

}  // namespace Korvan::UI
