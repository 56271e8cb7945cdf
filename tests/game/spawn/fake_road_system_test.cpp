// Road scrolling in a running level: road pieces move back at the level's road speed, and one
// that has passed behind the view jumps to the front.
#include "game/spawn/fake_road_system.h"

#include <gtest/gtest.h>

#include "game/cars/traffic_test_support.h"
#include "game/spawn/fake_road_serialized.h"
#include "korvan/bridge/game_object_entity.h"
#include "platform/object/game_object.h"

namespace Game::Testing {
namespace {

class FakeRoadTest : public TrafficTest {
protected:
    // A road piece joining the running level, bound the way the development key L binds.
    Platform::Transform* AddPiece(float z) {
        Platform::GameObject* go = Platform::GameObject::Create("TestRoadPiece");
        go->transform()->SetPosition({1, -0.05f, z});
        go->AddScript<Korvan::Bridge::GameObjectEntity>();
        go->AddScript<FakeRoadSerialized>();
        level().LoadGameObjectEntities();
        return go->transform();
    }
};

TEST_F(FakeRoadTest, PiecesScrollBackAndOnePastTheViewWrapsToTheFront) {
    Boot("lb_wave_one_line.json");  // road speed 10
    Platform::Transform* behind = AddPiece(-37.4f);
    Platform::Transform* ahead = AddPiece(10);

    Step();
    // -37.4 - 10 x 0.02 = -37.6, behind -37.5: 107.5 forward, x and y kept.
    EXPECT_NEAR(behind->position().z, 69.9f, 1e-4f);
    EXPECT_EQ(behind->position().x, 1);
    EXPECT_EQ(behind->position().y, -0.05f);
    EXPECT_NEAR(ahead->position().z, 9.8f, 1e-5f);
}

}  // namespace
}  // namespace Game::Testing
