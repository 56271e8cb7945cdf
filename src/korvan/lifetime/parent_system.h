// ParentSystem: keeps detached objects where their former parent would have carried them, and
// lets them go (or die after a delay) once that parent is gone.
//
//   sm.Get<ParentSystem>().Update();          // once per frame
#pragma once

#include "korvan/ecs/system_base.h"

namespace Korvan::Misc {

class ParentSystem : public Ecs::SystemBase {
public:
    void Update();
};

}  // namespace Korvan::Misc
