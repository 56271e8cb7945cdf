// Building filters.
#include "korvan/ecs/filter.h"

namespace Korvan::Ecs {

// Builds filters; a nonzero tag also requires TagComp, so matched archetypes have the column whose
// tagHash is compared.
Filter FilterExtensions::Q(World& world, int tag) {
    return Filter(&world, tag);
}

Filter::Filter(World* world, int tag) : world(world), tag(tag) {
    if (tag != 0) componentMask.IncludeComponent(ComponentInfo<TagComp>::Id());
}

}  // namespace Korvan::Ecs
