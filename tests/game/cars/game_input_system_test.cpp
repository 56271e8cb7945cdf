// Selection and swipe through the real level scene, its camera and the headless finger: the
// order a sideways drag gives, the threshold, drags along the road, the board's side edge, and
// touches that select nothing.
#include "game/cars/game_input_system.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/cars/car_comp.h"
#include "game/cars/change_line.h"
#include "game/cars/held_car.h"
#include "game/level/level_test_support.h"
#include "korvan/input/finger.h"

namespace Game::Testing {
namespace {

using Korvan::Ecs::ComponentPool;
using Korvan::Ecs::Entity;
using Platform::Vector2Int;
using Platform::Vector3;

// Every ChangeLine newly given to a car, wherever it comes from.
int g_orders = 0;
Vector3 g_lastDirection;

class SwipeTest : public LevelTest {
protected:
    SwipeTest() {
        g_orders = 0;
        ComponentPool<ChangeLine>::Assign = [](ChangeLine& slot, const ChangeLine& value) {
            ++g_orders;
            g_lastDirection = value.direction;
            slot = value;
        };
    }
    ~SwipeTest() override { ComponentPool<ChangeLine>::Assign = nullptr; }

    void SetUp() override {
        ASSERT_TRUE(BootLevel(FixtureLevel("parked_cars.json")));
        game.Step();
    }

    GameInputSystem& input() { return level().sm->Get<GameInputSystem>(); }
    Vector3 Centre(Vector2Int cell) { return grid().GridPosToWorldPos(cell); }

    // One frame with the finger at the road point.
    void MoveTo(Vector3 road) {
        game.FingerMove(OnScreen(road));
        Step();
    }
    void Step() {
        game.Step();
        // Orders are taken off after each frame, so every new one is counted.
        world().Q().For<ChangeLine>(
            [&](Entity car, ChangeLine&) { world().RemoveComponent<ChangeLine>(car.id); });
    }
};

TEST_F(SwipeTest, ASidewaysDragGivesOneOrderOfOneCellPerTouch) {
    const Vector3 start = Centre({1, 2});
    game.FingerDown(OnScreen(start));
    Step();
    EXPECT_TRUE(input().canSwipeble);
    EXPECT_EQ(input().choosenCarEntity, CarAt({1, 2}));

    MoveTo(start + Vector3{0.45f, 0, 0});
    EXPECT_EQ(g_orders, 1);
    EXPECT_LT(Vector3::Distance(g_lastDirection, {2, 0, 0}), 1e-5f);
    EXPECT_FALSE(input().canSwipeble);

    // The touch is used up, however far the finger goes on.
    MoveTo(start + Vector3{1.5f, 0, 0});
    MoveTo(start + Vector3{-1.5f, 0, 0});
    game.FingerUp();
    Step();
    EXPECT_EQ(g_orders, 1);

    // A new touch, to the left, on the car where its swerve into the free line took it.
    for (int frame = 0; frame < 30; ++frame) Step();
    const Vector3 moved = Centre({2, 2});
    game.FingerDown(OnScreen(moved));
    Step();
    MoveTo(moved + Vector3{-0.6f, 0, 0.1f});
    EXPECT_EQ(g_orders, 2);
    EXPECT_LT(Vector3::Distance(g_lastDirection, {-2, 0, 0}), 1e-5f);
}

TEST_F(SwipeTest, TheHeldCarGlowsUntilItsLineChangeBeginsOrTheFingerLifts) {
    const auto glowing = [](Entity car) {
        const Platform::MeshRenderer* glow = HeldCar::GlowOf(car);
        return glow != nullptr && glow->enabled();
    };
    const Entity car = CarAt({1, 2});
    EXPECT_FALSE(glowing(car));
    const Vector3 start = Centre({1, 2});
    game.FingerDown(OnScreen(start));
    Step();
    EXPECT_TRUE(glowing(car));
    MoveTo(start + Vector3{0.1f, 0, 0.1f});
    EXPECT_TRUE(glowing(car));
    // The swipe's order: the line change begins, the car is let go.
    MoveTo(start + Vector3{0.6f, 0, 0});
    EXPECT_EQ(g_orders, 1);
    EXPECT_FALSE(glowing(car));
    game.FingerUp();
    Step();

    // A touch that only lifts.
    const Entity other = CarAt({3, 2});
    game.FingerDown(OnScreen(Centre({3, 2})));
    Step();
    EXPECT_TRUE(glowing(other));
    game.FingerUp();
    Step();
    Step();
    EXPECT_FALSE(glowing(other));
}

TEST_F(SwipeTest, ADragOfExactlyTheThresholdDoesNotCount) {
    const Vector3 start = Centre({1, 2});
    const Platform::Vector2 down = OnScreen(start);
    game.FingerDown(down);
    Step();
    MoveTo(start + Vector3{0.35f, 0, 0});
    EXPECT_EQ(g_orders, 0);

    // The road travel the system measures for this finger position, as the threshold itself.
    const Platform::Vector2 at = OnScreen(start + Vector3{0.4f, 0, 0});
    const float travel =
        Vector3::Distance(Korvan::Input::Finger::HitY(down, 0), Korvan::Input::Finger::HitY(at, 0));
    EXPECT_NEAR(travel, 0.4f, 1e-4f);
    input().treshold = travel;
    game.FingerMove(at);
    Step();
    EXPECT_EQ(g_orders, 0);
    EXPECT_TRUE(input().canSwipeble);

    input().treshold = std::nextafter(travel, 0.0f);
    Step();
    EXPECT_EQ(g_orders, 1);
}

TEST_F(SwipeTest, ADragAlongTheRoadCountsOnlyOnceItTurnsSideways) {
    const Vector3 start = Centre({1, 2});
    game.FingerDown(OnScreen(start));
    Step();
    MoveTo(start + Vector3{0.1f, 0, 1.0f});
    MoveTo(start + Vector3{0.7f, 0, 0.8f});  // still more along the road than sideways
    EXPECT_EQ(g_orders, 0);
    EXPECT_TRUE(input().canSwipeble);
    MoveTo(start + Vector3{1.2f, 0, 1.0f});
    EXPECT_EQ(g_orders, 1);
    // Diagonal: the order is still one whole cell.
    EXPECT_LT(Vector3::Distance(g_lastDirection, {2, 0, 0}), 1e-5f);
}

TEST_F(SwipeTest, AFingerEndingNearTheSideEdgeGivesNoOrder) {
    // The car in line 3 of 4 has a free line to its right, but the finger point plus one cell
    // lies beyond the board's right edge (x = 4).
    const Vector3 start = Centre({2, 5}) + Vector3{0.9f, 0, 0};
    game.FingerDown(OnScreen(start));
    Step();
    EXPECT_EQ(input().choosenCarEntity, CarAt({2, 5}));
    MoveTo(start + Vector3{0.6f, 0, 0});
    EXPECT_EQ(g_orders, 0);
    EXPECT_FALSE(input().canSwipeble);
}

TEST_F(SwipeTest, TouchesThatSelectNothing) {
    // An empty cell.
    game.FingerDown(OnScreen(Centre({0, 0})));
    Step();
    EXPECT_FALSE(input().canSwipeble);
    MoveTo(Centre({0, 0}) + Vector3{1, 0, 0});
    game.FingerUp();
    Step();

    // Off the board.
    game.FingerDown(OnScreen(Centre({0, 2}) + Vector3{-3, 0, 0}));
    Step();
    EXPECT_FALSE(input().canSwipeble);
    game.FingerUp();
    Step();

    // A car that already has an order.
    CarAt({1, 2}).AddComponent(ChangeLine{{2, 0, 0}});
    g_orders = 0;
    game.FingerDown(OnScreen(Centre({1, 2})));
    game.Step();
    EXPECT_FALSE(input().canSwipeble);
    EXPECT_TRUE(input().choosenCarEntity.IsNull());
    world().RemoveComponent<ChangeLine>(CarAt({1, 2}).id);
    MoveTo(Centre({1, 2}) + Vector3{1, 0, 0});
    game.FingerUp();
    Step();

    // A car that starts an animation before the finger has gone far enough.
    game.FingerDown(OnScreen(Centre({3, 2})));
    Step();
    CarAt({3, 2}).GetComponent<CarComp>().animationPlaying = true;
    MoveTo(Centre({3, 2}) + Vector3{-1, 0, 0});
    EXPECT_FALSE(input().canSwipeble);
    EXPECT_EQ(g_orders, 0);
}

TEST_F(SwipeTest, ASelectedCarThatLeavesTheRoadDropsTheSelection) {
    game.FingerDown(OnScreen(Centre({1, 2})));
    Step();
    const Entity car = CarAt({1, 2});
    grid().SetEmpty({1, 2});
    world().DestroyEntity(car.id);
    MoveTo(Centre({1, 2}) + Vector3{1, 0, 0});
    EXPECT_EQ(g_orders, 0);
    EXPECT_FALSE(input().canSwipeble);
    EXPECT_TRUE(input().choosenCarEntity.IsNull());
}

}  // namespace
}  // namespace Game::Testing
