// SwipeTutorial: asks for one swipe in a given direction while the hand shows it along a
// screen path (running it, resting 0.5 s at the end, starting again). A swipe the other way
// uses up the touch: the player touches again.
//
//   SwipeTutorial swipe(&world, {1, 0}, {carOnScreen, carOnScreen + Vector2(300, 0)}, 8);
//   ...every frame, after the input manager and before the game reads fingers:
//   swipe.Update();
//   if (swipe.done) NextStep();
#pragma once

#include <string>
#include <vector>

#include "korvan/core/path_walker_2d.h"
#include "korvan/core/timer.h"
#include "korvan/ecs/world.h"
#include "korvan/input/swipe_detector.h"
#include "platform/math/vector2.h"
#include "platform/math/vector2_int.h"

namespace Korvan::Tutorial {

class SwipeTutorial {
public:
    static constexpr float kSwipeThresholdInInch = 0.1f;
    static constexpr float kRestAtEndSeconds = 0.5f;

    Platform::Vector2Int targetDirection;
    Ecs::World* world = nullptr;
    bool done = false;
    // "UP", "DOWN", "LEFT", "RIGHT" or empty: for the swipe hint.
    std::string text;
    Input::SwipeDetector swipeDetector;
    // At least one point.
    std::vector<Platform::Vector2> pathScreen;
    Core::PathWalker2D handCurrentPosPathWalker;
    Core::PathWalker2D handStartPosPathWalker;
    // Pixels per second.
    float handSpeedInScreen = 0;
    bool handInReturnState = false;
    Core::Timer waitTimer;

    SwipeTutorial(Ecs::World* world, Platform::Vector2Int targetDirection,
                  std::vector<Platform::Vector2> pathScreen, float handSpeedInCM);

    // The hand, then the default finger against the target direction.
    void Update();
    void UpdateHand();

    static std::string GetTextFromDir(Platform::Vector2Int dir);
};

}  // namespace Korvan::Tutorial
