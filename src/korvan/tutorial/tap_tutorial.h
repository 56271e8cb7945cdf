// TapTutorial: asks for a tap on a screen point while the hand shows it there, raised for
// upDuration then pressing for hoverDuration, over and over. The tap counts when the condition
// holds as the touch begins (by default: it began close enough to the point); with forceInput
// any other touch is blanked, so the game never sees it.
//
//   TapTutorial tap(&world, buttonOnScreen, true, 1.0f, 0.6f, 0.4f);
//   ...every frame, after the input manager and before the game reads fingers:
//   tap.Update();
//   if (tap.done) NextStep();
#pragma once

#include <functional>

#include "korvan/core/timer.h"
#include "korvan/ecs/world.h"
#include "platform/math/vector2.h"

namespace Korvan::Tutorial {

// Whether the touch that began this frame is the tap asked for.
using TapTutorialCondition = std::function<bool()>;

class TapTutorial {
public:
    Platform::Vector2 clickPosScreen;
    Ecs::World* world = nullptr;
    // One raised-then-pressing cycle of the hand.
    Core::Timer clickTimer;
    float upDuration = 0;
    // Pixels.
    float minDistanceToTargetPointInScreen = 0;
    bool forceInput = false;
    bool done = false;
    TapTutorialCondition condition;

    // Without a condition, the touch must begin within minDistanceToTargetPointInCM of the point.
    TapTutorial(Ecs::World* world, Platform::Vector2 clickPosScreen, bool forceInput,
                float minDistanceToTargetPointInCM, float upDuration, float hoverDuration,
                TapTutorialCondition condition = nullptr);

    // On a touch's first frame: the tap (the game then reads it as beginning on the point), or
    // with forceInput a blanked touch. Any other frame: one frame of the hand.
    void Update();
};

}  // namespace Korvan::Tutorial
