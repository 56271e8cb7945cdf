// The settings a level is authored with: its spawn waves and the numbers the traffic systems
// read (label formula, spawning style, road speed).
#pragma once

#include <vector>

namespace Game {

// One parked car of a hand-made wave.
struct ZeroSpeedCar {
    // The car's line, counted from 1 (the leftmost grid column).
    int spawnLinesZeroSpeedX = 0;
    // The grid row at which the car parks.
    int spawnLinesZeroSpeedY = 0;
};

// One moving car of a wave.
struct SpeedCar {
    // The car's line, counted from 1.
    int spawnLinesPositiveSpeedX = 0;
    // Cruising speed in world units per second.
    float carSpeed = 0;
};

// One spawn wave.
struct Part {
    std::vector<ZeroSpeedCar> zeroSpeedCars;
    std::vector<SpeedCar> speedCars;
};

struct LevelSettings {
    bool tutorial = false;
    // Parked cars at the authored lines and rows of each wave.
    bool handMadeLevelDesign = false;
    // Parked cars at lines and rows chosen when the wave starts.
    bool lazyLevelDesign = false;
    // Rows considered by lazy spawning.
    int lazyLevelStart = 0;
    int lazyLevelEnd = 0;
    // Speed label = carMinSpeed + carSpeedMultiplier * speed.
    float carMinSpeed = 0;
    float carSpeedMultiplier = 0;
    // Spawn waves, consumed from the front: a wave is removed once it has been spawned. A level
    // authored without waves has an empty list, never a missing one.
    std::vector<Part> levelParts;
    // World units per second the road decoration scrolls at.
    float fakeRoadSpeed = 0;
};

}  // namespace Game
