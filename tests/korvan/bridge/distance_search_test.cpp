// Nearest and farthest entities of a filter.
#include "korvan/bridge/distance_search.h"

#include <gtest/gtest.h>

#include <limits>

#include "korvan/bridge/bridge_test_support.h"
#include "platform/math/mathf.h"

namespace Korvan::Bridge::Testing {
namespace {

using Ecs::Entity;
using Platform::GameObject;
using Platform::Vector3;
using Creation = GameObjectEntityCreation;

// Checks the searches for the nearest and the farthest entity of a filter, measured by world
// position or by a distance function the caller passes in. CarAt makes one car, moves it and binds
// it at once, so the entity it returns belongs to that car. The tests then search from points
// picked to settle ties, empty filters and entities without a transform.
Entity CarAt(Ecs::World& world, Vector3 position, float speed = 1) {
    GameObject* go = MakeCar("Car", speed);
    go->transform()->SetPosition(position);
    return Creation::BindNewGameObjectsToEntities(world, 0, true);
}

TEST_F(BridgeTest, ClosestAndFarthestGoByWorldPositionAndTheFirstOfEqualsWins) {
    game.Boot([] {});
    const Entity left = CarAt(*world, {-2, 0, 0});
    const Entity right = CarAt(*world, {2, 0, 0});
    const Entity far = CarAt(*world, {0, 0, 5});
    // Not a car: no speed, so outside the filter.
    Creation::BindToEntity(GameObject::Create("Post"), *world);

    const DistanceSearchResult closest =
        GetClosestEntity(world->Q().Include<SpeedComp>(), Vector3::zero());
    // From the origin left and right are both 2 away, so the one made first is expected.
    EXPECT_EQ(closest.entity, left);
    EXPECT_FLOAT_EQ(closest.distance, 2);

    const DistanceSearchResult farthest =
        GetFarthestEntity(world->Q().Include<SpeedComp>(), Vector3{0, 0, -1});
    // From z = -1 the far car is 5 + 1 = 6 away, while the other two are about 2.24 away.
    EXPECT_EQ(farthest.entity, far);
    EXPECT_FLOAT_EQ(farthest.distance, 6);
    // Here right is 0.5 away and left 3.5, so being first does not help when distances differ.
    EXPECT_EQ(GetClosestEntity(world->Q().Include<SpeedComp>(), Vector3{1.5f, 0, 0}).entity, right);
}

TEST_F(BridgeTest, AnEmptyFilterGivesNullAndTheStartDistance) {
    game.Boot([] {});
    CarAt(*world, {1, 0, 0});
    const DistanceSearchResult closest =
        GetClosestEntity(world->Q().Include<MarkComp>(), Vector3::zero());
    EXPECT_TRUE(closest.entity.IsNull());
    // With no match the distance is a limit of float and no real length, so callers must test the
    // entity for null first.
    EXPECT_EQ(closest.distance, std::numeric_limits<float>::max());
    const DistanceSearchResult farthest =
        GetFarthestEntity(world->Q().Include<MarkComp>(), Vector3::zero());
    EXPECT_TRUE(farthest.entity.IsNull());
    EXPECT_EQ(farthest.distance, std::numeric_limits<float>::lowest());
}

TEST_F(BridgeTest, ADistanceFunctionSearchesEntitiesWithoutTransforms) {
    game.Boot([] {});
    const Entity a = world->CreateEntity();
    a.AddComponent<MarkComp>({4});
    const Entity b = world->CreateEntity();
    b.AddComponent<MarkComp>({1});
    const Entity c = world->CreateEntity();
    c.AddComponent<MarkComp>({1});
    // With pos.x at 0 the marks 4, 1 and 1 give distances 4, 1 and 1; b and c tie, and b was made
    // first.
    const DistanceFunc byMark = [](Vector3 pos, Entity e) {
        return Platform::Mathf::Abs(static_cast<float>(e.GetComponent<MarkComp>().value) - pos.x);
    };
    const DistanceSearchResult result =
        GetClosestEntity(world->Q().Include<MarkComp>(), Vector3{0, 0, 0}, byMark);
    EXPECT_EQ(result.entity, b);
    EXPECT_FLOAT_EQ(result.distance, 1);
}

}  // namespace
}  // namespace Korvan::Bridge::Testing
