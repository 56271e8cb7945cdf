// CubeSerialized: makes its object's entity a cube of the scene.
#pragma once

#include "game/level/cube_comp.h"
#include "korvan/bridge/serialized_component.h"

namespace Game {

class CubeSerialized : public Korvan::Bridge::SerializedComponent<CubeComp> {};

}  // namespace Game
