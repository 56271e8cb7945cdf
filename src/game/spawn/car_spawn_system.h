// CarSpawnSystem: turns the level's spawn waves (LevelSettings.levelParts) into cars. A wave
// starts only when no moving car is left on the road and no wave is being spawned: its parked
// cars come in first and drive up to the row where they park, and about one second later its
// moving cars appear in the first row of their lines; then the wave is removed from the list.
// Hand-made waves park their cars at authored lines and rows; lazy waves choose free lines and
// rows themselves.
//
// Every car is created in row 0 of its column. A car whose first-row cell is still held by
// another car (the queue of its line reaches back to the start, or the car created just before
// it in the same line has not moved on yet) waits for that cell instead of taking it over; the
// wave goes on once every one of its cars is on the road.
#pragma once

#include <vector>

#include "korvan/ecs/entity.h"
#include "korvan/ecs/system_base.h"
#include "platform/resources/template.h"
#include "platform/routine/enumerator.h"

namespace Game {

class CarSpawnSystem : public Korvan::Ecs::SystemBase {
public:
    // Parked cars drive in at this speed.
    static constexpr float kParkedCarSpeed = 10.0f;
    // Seconds between a wave's parked cars and its moving cars.
    static constexpr float kMovingCarsDelay = 1.0f;

    // Candidate rows for lazy parking.
    std::vector<int> spawnIdx;
    // A new wave may start.
    bool generate = false;
    // A wave routine is running.
    bool onGanerate = false;

    // Decides when a wave starts.
    void Update();
    // The hand-made wave routine (the wave at the front of levelParts).
    Platform::Enumerator GenerateNewCarRoutine();
    // The lazy wave routine.
    Platform::Enumerator LazyCarSpawn();

    // A car waiting to be created in the first row of its column on one grid.
    struct PendingCar {
        Korvan::Ecs::Entity grid = Korvan::Ecs::Entity::Null;
        int column = 0;
        float speed = 0;
        bool parked = false;
        // The parked car's line (from 1) and row.
        int targetX = 0;
        int targetY = 0;
    };

    // Creates every pending car whose first-row cell is free now, in list order, and keeps the
    // others; a car of a column off its board is dropped with an error.
    void SpawnPending(std::vector<PendingCar>& pending);
    // Creates the car of the template in row 0 of the column: speed, label, current speed, and
    // its registration in the cell. Null, with an error, when the template makes no car.
    Korvan::Ecs::Entity SpawnCar(Korvan::Ecs::Entity grid, const Platform::Template& car,
                                 int column, float speed);

private:
    // Both styles of wave: the parked cars (authored or chosen), the wait, the moving cars.
    Platform::Enumerator RunWave(bool lazy);
    // Lazy parking for the board of one grid: free lines, random candidate rows.
    void ChooseLazyParking(Korvan::Ecs::Entity grid, std::vector<PendingCar>& pending);
};

}  // namespace Game
