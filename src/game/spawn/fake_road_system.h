// FakeRoadSystem: scrolls the road pieces toward the camera at the level's road speed while the
// grid and its cars stay put, which reads as driving forward. A piece that has passed behind the
// view jumps back to the front.
#pragma once

#include "korvan/ecs/system_base.h"

namespace Game {

class FakeRoadSystem : public Korvan::Ecs::SystemBase {
public:
    // Behind this z a piece has left the view.
    static constexpr float kWrapZ = -37.5f;
    // Where the front of the loop of pieces is, counted from z = 0: a wrapped piece moves
    // kFrontZ - kWrapZ (107.5) units forward.
    static constexpr float kFrontZ = 70.0f;

    void Update();
};

}  // namespace Game
