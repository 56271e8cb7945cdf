// LevelEndUISystem: the end screens' buttons. Continue reports the completed level and goes on
// to the next one; Restart reports the failed level and plays it again.
#pragma once

#include "korvan/ecs/system_base.h"

namespace Game {

class LevelEndUISystem : public Korvan::Ecs::SystemBase {
public:
    // Set by the first Continue or Restart: the level is being left, and later clicks (a second
    // tap while the next scene loads) neither report nor load again.
    bool leaving = false;

    void Update();
};

}  // namespace Game
