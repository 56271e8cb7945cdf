// DragAndDropTutorial: shows a drag along a screen path with the hand and, with forceInput,
// lets the player's finger drag only along it: the touch must begin on the path's first point,
// the scripted finger the game reads follows the real one only forwards and only while it
// stays near the path, and the drag completes when released near the end.
//
//   DragAndDropTutorial drag(&world, {carOnScreen, parkingOnScreen}, true, false,
//                            6, 2, 10, 2, 1.5f, 1.5f);     // centimetres
//   ...every frame, after the input manager and before the game reads fingers:
//   drag.Update();
//   if (drag.done) NextStep();
#pragma once

#include <cstdint>
#include <vector>

#include "korvan/core/path_walker_2d.h"
#include "korvan/ecs/world.h"
#include "korvan/input/finger.h"
#include "platform/math/vector2.h"

namespace Korvan::Tutorial {

class DragAndDropTutorial {
public:
    enum class State : std::int32_t { Down = 0, Drag = 1, Done = 2 };

    bool done = false;
    Ecs::World* world = nullptr;
    // At least one point.
    std::vector<Platform::Vector2> pathScreen;
    Core::PathWalker2D handCurrentPosPathWalker;
    // Where the hand's demonstration starts: the path's start, or the furthest point the
    // forced drag has reached.
    Core::PathWalker2D handStartPosPathWalker;
    // Pixels per second.
    float handMaxSpeedInScreen = 0;
    float handMinSpeedInScreen = 0;
    // A path this long or longer is walked at the top speed.
    float maxRangeInScreen = 0;
    bool handInReturnState = false;
    float returnSpeedMultiplier = 2;
    // Pixels.
    float minDisToTargetPointInScreenSpace = 0;
    float minDisToEndPosInScreenSpace = 0;
    Input::Finger forceInputFakeFinger;
    Core::PathWalker2D forceInputLastPosPathWalker;
    State forceInputState = State::Down;
    bool forceInput = false;
    bool forceOnlyDragObject = false;

    // Distances in centimetres, speeds in centimetres per second.
    DragAndDropTutorial(Ecs::World* world, std::vector<Platform::Vector2> pathScreen,
                        bool forceInput, bool forceOnlyDragObject, float handMaxSpeedInCM,
                        float handMinSpeedInCM, float maxRangeInCM, float returnSpeedMultiplier,
                        float minDistanceToTargetPointInCM, float minDistanceToEndPosInCM);

    // Forced input, the blanking of still fingers away from the object, then the hand.
    void Update();
    // The hand presses and walks the path, then glides back raised to where it starts.
    void UpdateHand();
    // One frame of the forced drag.
    void ForceInput();
};

}  // namespace Korvan::Tutorial
