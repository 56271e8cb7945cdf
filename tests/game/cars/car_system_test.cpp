// Line changes through a real level and a swiping finger: a swerve into a free line, and a bump
// against an occupied one that nudges the car standing there; and the live speed label.
#include "game/cars/car_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "game/cars/change_line.h"
#include "korvan/lifetime/destroy_later_comp.h"
#include "traffic_test_support.h"

namespace Game::Testing {
namespace {

using Korvan::Ecs::Entity;
using Platform::Quaternion;
using Platform::Vector3;

using CarSystemTest = TrafficTest;

// A moving car braking behind a parked one: every frame its label shows the whole number of
// the speed it started the frame with (the label goes before acceleration), down to 0.
TEST_F(CarSystemTest, TheLiveLabelFollowsTheWholeSpeedWhileBrakingAndTheTopSpeedStays) {
    Boot("lb_brake_behind_parked.json");
    const Entity car = CarAt({0, 1});
    ASSERT_FALSE(car.IsNull());
    const std::string topSpeed = Car(car).topSpeedText->text;
    EXPECT_EQ(topSpeed, "10");
    std::set<std::string> shown;
    for (int frame = 0; frame < 200; ++frame) {
        const float before = Speed(car);
        Step();
        EXPECT_EQ(Car(car).text->text, std::to_string(static_cast<int>(before))) << frame;
        shown.insert(Car(car).text->text);
    }
    EXPECT_EQ(Speed(car), 0);
    EXPECT_EQ(Car(car).text->text, "0");
    EXPECT_GT(shown.size(), 5u);
    EXPECT_EQ(Car(car).topSpeedText->text, topSpeed);
}

TEST_F(CarSystemTest, ASwerveIntoAFreeLineMovesTheRegistrationAtOnceAndEndsAlignedAfter04s) {
    Boot("lb_swerve_and_bump.json");
    const Entity car = CarAt({1, 5});
    const Quaternion startRotation = Rotation(car);

    Swipe({1, 5}, -1);
    EXPECT_EQ(CarAt({0, 5}), car);
    EXPECT_TRUE(grid().IsEmpty({1, 5}));
    EXPECT_TRUE(Car(car).animationPlaying);

    // Half-way: between the lines, nose turned toward the new one.
    Step(9);
    EXPECT_TRUE(Car(car).animationPlaying);
    EXPECT_LT(Position(car).x, Centre({1, 5}).x - 0.5f);
    EXPECT_GT(Quaternion::Angle(Rotation(car), startRotation), 10.0f);

    // 0.4 s after the order: in the new line's centre, straight again, free to be swiped.
    Step(11);
    EXPECT_FALSE(Car(car).animationPlaying);
    EXPECT_NEAR(Position(car).x, Centre({0, 5}).x, 1e-4f);
    EXPECT_NEAR(Position(car).z, Centre({0, 5}).z, 1e-4f);
    EXPECT_LT(Quaternion::Angle(Rotation(car), startRotation), 0.01f);
}

TEST_F(CarSystemTest, ABlockedSwerveBumpsBothCarsWithOneHitEffect) {
    Boot("lb_swerve_and_bump.json");
    const Entity car = CarAt({1, 5});
    const Entity other = CarAt({2, 5});
    const Vector3 carStart = Position(car);
    const Vector3 otherStart = Position(other);

    Swipe({1, 5}, +1);
    EXPECT_TRUE(Car(car).animationPlaying);
    EXPECT_TRUE(Car(other).animationPlaying);
    EXPECT_EQ(CarAt({1, 5}), car);
    EXPECT_EQ(CarAt({2, 5}), other);

    float carReach = 0;
    float otherReach = 0;
    int otherFirstMove = -1;
    int mostEffects = 0;
    Vector3 effectAt;
    for (int frame = 1; frame <= 50; ++frame) {
        Step();
        carReach = std::max(carReach, Position(car).x - carStart.x);
        const float otherMove = Position(other).x - otherStart.x;
        if (otherMove > 1e-4f && otherFirstMove < 0) otherFirstMove = frame;
        otherReach = std::max(otherReach, otherMove);
        int effects = 0;
        world().Q().For<Korvan::Bridge::TransformComp, Korvan::Misc::DestroyLaterComp>(
            [&](Korvan::Bridge::TransformComp& t, Korvan::Misc::DestroyLaterComp&) {
                ++effects;
                effectAt = t.transform->position();
            });
        mostEffects = std::max(mostEffects, effects);
    }
    // The swiping car lunges half a cell and shows the one hit effect, 1.5 to its side and
    // 0.75 up; the other car is nudged a seventh of a cell away, starting 0.1 s later or more.
    EXPECT_NEAR(carReach, 1.0f, 0.05f);
    EXPECT_NEAR(otherReach, 2.0f / 7, 0.02f);
    EXPECT_GE(otherFirstMove, 0.1f / kFrame - 1);
    EXPECT_EQ(mostEffects, 1);
    EXPECT_NEAR(Vector3::Distance(effectAt, carStart + Vector3{1.5f, 0.75f, 0}), 0, 1e-4f);

    // Both come back to where they stood and can be swiped again.
    EXPECT_FALSE(Car(car).animationPlaying);
    EXPECT_FALSE(Car(other).animationPlaying);
    EXPECT_NEAR(Vector3::Distance(Position(car), carStart), 0, 1e-4f);
    EXPECT_NEAR(Vector3::Distance(Position(other), otherStart), 0, 1e-4f);
}

TEST_F(CarSystemTest, AnOrderTowardALineOffTheBoardOnlyEndsItsAnimationFlag) {
    Boot("lb_swerve_and_bump.json");
    const Entity car = CarAt({1, 5});
    const Vector3 start = Position(car);
    // Two cells to the left of column 1 lies no line (orders other than swipes can ask this).
    car.AddComponent(ChangeLine{{-4, 0, 0}});
    Step();
    EXPECT_FALSE(car.HasComponent<ChangeLine>());
    EXPECT_FALSE(Car(car).animationPlaying);
    EXPECT_EQ(CarAt({1, 5}), car);
    Step(30);
    EXPECT_NEAR(Vector3::Distance(Position(car), start), 0, 1e-5f);
}

}  // namespace
}  // namespace Game::Testing
