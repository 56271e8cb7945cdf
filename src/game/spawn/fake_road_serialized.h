// FakeRoadSerialized: makes its object's entity a scrolling road piece.
#pragma once

#include "game/spawn/fake_road_comp.h"
#include "korvan/bridge/serialized_component.h"

namespace Game {

class FakeRoadSerialized : public Korvan::Bridge::SerializedComponent<FakeRoadComp> {};

}  // namespace Game
