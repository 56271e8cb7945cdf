// GameObjectEntityInitializer: set-up that needs the live entity. Called once the entity of its
// scene object has all its components; every entity of the same bind already exists.
//
//   class WheelsInitializer : public GameObjectEntityInitializer {
//       void Initialize(Ecs::World& world, Ecs::Entity entity) override {
//           entity.GetComponent<CarComp>().wheels = CountWheels(gameObject());
//       }
//   };
#pragma once

#include "korvan/ecs/entity.h"
#include "korvan/ecs/world.h"
#include "platform/object/script.h"

namespace Korvan::Bridge {

class GameObjectEntityInitializer : public Platform::Script {
public:
    // Must not bind or instantiate through GameObjectEntityCreation: that is refused.
    virtual void Initialize(Ecs::World& world, Ecs::Entity entity) = 0;
};

}  // namespace Korvan::Bridge
