// From a collider to its entity, and from scripts to their entities.
#include "korvan/bridge/entity_lookups.h"

#include <gtest/gtest.h>

#include <vector>

#include "korvan/bridge/bridge_test_support.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/box_collider_2d.h"

namespace Korvan::Bridge::Testing {
namespace {

using Ecs::Entity;
using Platform::GameObject;
using Creation = GameObjectEntityCreation;

// Builds a truck with a trailer under it and a wheel under the trailer, binds them, then goes back
// from colliders and scripts to the entities. The entities are read after the bind call, since
// that call is what fills them in.
TEST_F(BridgeTest, AColliderFindsTheEntityOfTheNearestBoundAncestor) {
    game.Boot([] {});
    GameObject* truck = MakeCar("Truck", 1);
    GameObject* trailer = MakeCar("Trailer", 2, truck->transform());
    GameObject* wheel = GameObject::Create("Wheel", trailer->transform());
    Creation::BindNewGameObjectsToEntities(*world);
    const Entity truckEntity = truck->GetScript<GameObjectEntity>()->entity;
    const Entity trailerEntity = trailer->GetScript<GameObjectEntity>()->entity;

    // The wheel has no GameObjectEntity of its own, so the search climbs to the trailer and stops
    // there, short of the truck.
    EXPECT_EQ(KorGetEntity(wheel->AddScript<Platform::BoxCollider>()), trailerEntity);
    EXPECT_EQ(KorGetEntity(truck->AddScript<Platform::BoxCollider2D>()), truckEntity);
    // Scenery outside any bound object.
    auto* wall = GameObject::Create("Wall")->AddScript<Platform::BoxCollider>();
    EXPECT_TRUE(KorGetEntity(wall).IsNull());

    std::vector<GameObjectEntity*> scripts{trailer->GetScript<GameObjectEntity>(),
                                           truck->GetScript<GameObjectEntity>()};
    // The scripts are listed trailer first, against creation order, to show that the result
    // follows the input.
    EXPECT_EQ(KorToEntityArray(scripts), (std::vector<Entity>{trailerEntity, truckEntity}));
}

}  // namespace
}  // namespace Korvan::Bridge::Testing
