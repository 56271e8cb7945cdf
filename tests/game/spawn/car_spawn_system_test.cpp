// Waves through a real level: a parked car driving in to its row and settling there, the second
// of wait between a wave's parked and moving cars, the end of the waves, and two cars of one
// line that must not share the first-row cell.
#include "game/spawn/car_spawn_system.h"

#include <gtest/gtest.h>

#include "game/cars/new_zero_car_comp.h"
#include "game/cars/traffic_test_support.h"

namespace Game::Testing {
namespace {

using Korvan::Ecs::Entity;

class CarSpawnTest : public TrafficTest {
protected:
    Entity FindCar(bool parked) {
        Entity found = Entity::Null;
        for (Entity car : Cars())
            if (car.HasComponent<NewZeroCarComp>() == parked) found = car;
        return found;
    }
    CarSpawnSystem& spawning() { return level().sm->Get<CarSpawnSystem>(); }
};

TEST_F(CarSpawnTest, AParkedCarDrivesInToItsRowStopsThereAndSettlesOnTheCentre) {
    Boot("lb_wave_park_row4.json");
    ASSERT_TRUE(StepUntil([&] { return !FindCar(true).IsNull(); }));
    const Entity car = FindCar(true);
    EXPECT_EQ(CarAt({0, 0}), car);
    EXPECT_EQ(Car(car).speed, 10);
    EXPECT_EQ(car.GetComponent<NewZeroCarComp>().targetX, 1);
    EXPECT_EQ(car.GetComponent<NewZeroCarComp>().targetY, 4);

    // Stopped in the frame its registration reaches row 4, short of the centre...
    ASSERT_TRUE(StepUntil([&] { return Car(car).speed == 0; }));
    EXPECT_EQ(CarAt({0, 4}), car);
    EXPECT_EQ(Speed(car), 0);
    EXPECT_EQ(Car(car).text->text, "3");
    EXPECT_LT(Position(car).z, Centre({0, 4}).z - 0.5f);

    // ...then it drifts onto it at one unit per second and stays there.
    Step(90);
    EXPECT_EQ(Position(car).z, Centre({0, 4}).z);
    EXPECT_EQ(Position(car).x, Centre({0, 4}).x);
    EXPECT_EQ(CarAt({0, 4}), car);
    EXPECT_TRUE(level().levelSettings().levelParts.empty());
}

TEST_F(CarSpawnTest, MovingCarsComeAtTheFifthResumeAndTheLastWaveLeavesNothingToSpawn) {
    constexpr float kSlowFrame = 0.25f;
    Boot("lb_wave_timing.json");
    // No moving car stands on the road at the start, so the wave begins in the first frame and
    // its first step, in the second, brings the parked car.
    Step(1, kSlowFrame);
    EXPECT_TRUE(spawning().onGanerate);
    EXPECT_TRUE(Cars().empty());
    Step(1, kSlowFrame);
    ASSERT_FALSE(FindCar(true).IsNull());
    EXPECT_TRUE(FindCar(false).IsNull());

    // One second of 0.25 s frames: the counter reads 0.75, 0.5, 0.25, 0, then -0.25 is found
    // below 0 at the fifth resume, which brings the moving car and takes the wave away.
    Step(4, kSlowFrame);
    EXPECT_TRUE(FindCar(false).IsNull());
    Step(1, kSlowFrame);
    const Entity moving = FindCar(false);
    ASSERT_FALSE(moving.IsNull());
    EXPECT_EQ(CarAt({1, 0}), moving);
    EXPECT_EQ(Car(moving).speed, 8);
    EXPECT_EQ(Speed(moving), 8);
    EXPECT_TRUE(level().levelSettings().levelParts.empty());
    EXPECT_FALSE(spawning().onGanerate);

    // The moving car drives off the top of the road; with no waves left nothing else comes.
    ASSERT_TRUE(StepUntil([&] { return !moving.IsAlive(); }, 100, kSlowFrame));
    Step(20, kSlowFrame);
    EXPECT_EQ(Cars().size(), 1u);
    EXPECT_TRUE(spawning().generate);
    EXPECT_FALSE(spawning().onGanerate);
}

TEST_F(CarSpawnTest, ACarWaitsForItsFirstRowCellInsteadOfTakingItOver) {
    Boot("lb_wave_one_line.json");
    // Two moving cars of one line in one wave: the second comes once the first has left row 0,
    // and every car on the road holds a cell of its own all along.
    int most = 0;
    for (int frame = 0; frame < 150; ++frame) {
        Step();
        int registered = 0;
        for (Entity car : Cars()) {
            bool found = false;
            for (Platform::Vector2Int pos : grid().description().IterateBottomLeftToTopRight())
                found = found || grid().GetCell(pos) == car;
            registered += found ? 1 : 0;
        }
        EXPECT_EQ(registered, static_cast<int>(Cars().size())) << "frame " << frame;
        most = std::max(most, registered);
    }
    EXPECT_EQ(most, 2);
    EXPECT_TRUE(level().levelSettings().levelParts.empty());
}

}  // namespace
}  // namespace Game::Testing
