// Building filters in the shared mask.
#include "korvan/ecs/filter.h"

namespace Korvan::Ecs {

Filter FilterExtensions::Q(World& world, int tag, ComponentMask* componentMask) {
    if (componentMask == nullptr) {
        // Recreated when the registry was re-initialised with a different word count.
        if (!cachedComponentMask || cachedComponentMask->includeComponentSet.NumberOfSets() !=
                                        BitSetFactory::ComponentNumberOfSets())
            cachedComponentMask = std::make_unique<ComponentMask>();
        componentMask = cachedComponentMask.get();
    }
    return Filter(&world, componentMask, tag, std::string_view());
}

Filter::Filter(World* world, ComponentMask* componentMask, int tag, std::string_view debugInfo)
    : componentMask(componentMask), world(world), debugInfo(debugInfo), tag(tag) {
    componentMask->excludeComponentSet.ClearAll();
    componentMask->includeComponentSet.ClearAll();
    if (tag != 0) Include<TagComp>();
}

}  // namespace Korvan::Ecs
