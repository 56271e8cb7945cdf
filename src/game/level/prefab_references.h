// PrefabReferences: the templates a level instantiates while it runs, set on a scene object by
// the level scene.
#pragma once

#include "platform/object/script.h"
#include "platform/resources/template.h"

namespace Game {

class PrefabReferences : public Platform::Script {
public:
    Platform::Template levelComplete;
    Platform::Template levelFailed;
    // Parked car.
    Platform::Template carPrefab;
    Platform::Template movingCarPrefab;
    // Shown where a blocked line change bumps.
    Platform::Template carHitParticle;
};

}  // namespace Game
