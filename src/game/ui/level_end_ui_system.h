// LevelEndUISystem: the end screens' buttons. Continue reports the completed level and goes on
// to the next one; Restart reports the failed level and plays it again.
#pragma once

#include "korvan/ecs/system_base.h"

namespace Game {

class LevelEndUISystem : public Korvan::Ecs::SystemBase {
public:
    void Update();
};

}  // namespace Game
