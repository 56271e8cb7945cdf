// Acceleration through a real level: a moving car braking behind a parked car, with its lights,
// and speeding up again once the parked car has been swiped out of its line.
#include "game/cars/acceleration_system.h"

#include <gtest/gtest.h>

#include "game/cars/faster.h"
#include "game/cars/slow_down.h"
#include "platform/math/mathf.h"
#include "traffic_test_support.h"

namespace Game::Testing {
namespace {

using Korvan::Ecs::Entity;

using AccelerationTest = TrafficTest;

TEST_F(AccelerationTest, BrakesBehindAParkedCarThenRegainsOnceItIsSwipedAway) {
    Boot("lb_brake_behind_parked.json");
    const Entity car = CarAt({0, 1});
    const Entity parked = CarAt({0, 6});
    ASSERT_FALSE(car.IsNull());
    ASSERT_FALSE(parked.IsNull());

    // Cruising at its own speed until the parked car stands in the cell ahead.
    ASSERT_TRUE(StepUntil([&] { return car.HasComponent<SlowDown>(); }));
    const SlowDown braking = car.GetComponent<SlowDown>();
    EXPECT_EQ(braking.startSpeed, 10);
    EXPECT_EQ(braking.targetSpeed, 0);
    EXPECT_EQ(braking.frontCar, parked);
    EXPECT_EQ(braking.cellsize, 2);

    // Each frame the speed loses a share of itself equal to speed x frame time, and drops to 0
    // once it is no more than 1; the brake light shows while slowing, the headlight stays on.
    float expected = 8;
    EXPECT_FLOAT_EQ(Speed(car), 8);
    Step();
    EXPECT_NEAR(Speed(car), 6.72f, 1e-5f);
    expected = 6.72f;
    int frames = 0;
    while (expected > 0 && frames++ < 200) {
        EXPECT_TRUE(Car(car).headlight.on());
        EXPECT_TRUE(Car(car).backlight.on()) << "at speed " << expected;
        expected += (0 - expected) * Platform::Mathf::Clamp01(expected * kFrame);
        if (expected <= 1) expected = 0;
        Step();
        EXPECT_NEAR(Speed(car), expected, 1e-4f);
    }
    EXPECT_EQ(Speed(car), 0);
    EXPECT_FALSE(Car(car).backlight.on());
    EXPECT_TRUE(Car(car).headlight.on());

    // Queued one cell behind the parked car, nominal speed kept.
    Step(30);
    EXPECT_EQ(CarAt({0, 5}), car);
    EXPECT_NEAR(Position(car).z, Centre({0, 5}).z, 1e-4f);
    EXPECT_EQ(Car(car).speed, 10);

    // The parked car leaves the line: from that frame on the car regains its speed, an eighth
    // of the target per second as a share of the gap.
    Swipe({0, 6}, +1);
    ASSERT_TRUE(car.HasComponent<Faster>());
    EXPECT_FALSE(car.HasComponent<SlowDown>());
    EXPECT_EQ(car.GetComponent<Faster>().targetSpeed, 10);
    EXPECT_FLOAT_EQ(Speed(car), 0.25f);
    Step();
    EXPECT_FLOAT_EQ(Speed(car), 0.49375f);
    EXPECT_FALSE(Car(car).headlight.on());
    EXPECT_FALSE(Car(car).backlight.on());
}

}  // namespace
}  // namespace Game::Testing
