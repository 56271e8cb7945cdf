// Helpers for the traffic tests: a level of tests/fixtures/levels run by the real level
// controller at a chosen frame time, the cars on the road, and a finger swiping one of them.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "game/cars/car_comp.h"
#include "game/level/level_test_support.h"
#include "korvan/bridge/transform_comp.h"
#include "korvan/grid/grid_fall_comp.h"

namespace Game::Testing {

class TrafficTest : public LevelTest {
protected:
    static constexpr float kFrame = 0.02f;

    void Boot(const std::string& fixture) { ASSERT_TRUE(BootLevel(FixtureLevel(fixture))); }
    void Step(int frames = 1, float deltaTime = kFrame) { game.Step(frames, deltaTime); }
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 600,
                   float deltaTime = kFrame) {
        return game.StepUntil(done, maxFrames, deltaTime);
    }

    std::vector<Korvan::Ecs::Entity> Cars() {
        std::vector<Korvan::Ecs::Entity> cars;
        world().Q().For<CarComp>([&](Korvan::Ecs::Entity car, CarComp&) { cars.push_back(car); });
        return cars;
    }
    static float Speed(Korvan::Ecs::Entity car) {
        return car.GetComponent<Korvan::Grid::GridFallComp>().speed;
    }
    static Platform::Vector3 Position(Korvan::Ecs::Entity car) {
        return car.GetComponent<Korvan::Bridge::TransformComp>().transform->position();
    }
    static Platform::Quaternion Rotation(Korvan::Ecs::Entity car) {
        return car.GetComponent<Korvan::Bridge::TransformComp>().transform->rotation();
    }
    static CarComp& Car(Korvan::Ecs::Entity car) { return car.GetComponent<CarComp>(); }
    Platform::Vector3 Centre(Platform::Vector2Int cell) { return grid().GridPosToWorldPos(cell); }

    // Touches the cell's centre, then drags one unit sideways (direction -1 or +1) in the next
    // frame, in which the order is carried out.
    void Swipe(Platform::Vector2Int cell, float direction) {
        const Platform::Vector3 start = Centre(cell);
        game.FingerDown(OnScreen(start));
        Step();
        game.FingerMove(OnScreen(start + Platform::Vector3{direction, 0, 0}));
        Step();
        game.FingerUp();
    }
};

}  // namespace Game::Testing
