// DestroyLaterComp: the entity is destroyed once its lifetime has run out.
#pragma once

namespace Korvan::Misc {

struct DestroyLaterComp {
    // Seconds left; counted down by DestroySystem.LateUpdate.
    float lifeTime = 0;
};

}  // namespace Korvan::Misc
