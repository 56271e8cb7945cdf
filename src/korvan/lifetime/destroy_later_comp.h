// DestroyLaterComp: the entity is destroyed once its lifetime has run out.
//
//   effect.AddComponent(DestroyLaterComp{0.6f});   // gone 0.6 s later (DestroySystem)
#pragma once

namespace Korvan::Misc {

struct DestroyLaterComp {
    // Seconds left; counted down by DestroySystem.LateUpdate.
    float lifeTime = 0;
};

}  // namespace Korvan::Misc
