// The tap step and its hand.
#include "korvan/tutorial/tap_tutorial.h"

#include <utility>

#include "korvan/input/finger_input.h"
#include "korvan/tutorial/tutorial_utils.h"
#include "platform/time/time.h"

namespace Korvan::Tutorial {

using Input::Finger;
using Input::FingerInput;
using Platform::Vector2;

TapTutorial::TapTutorial(Ecs::World* world, Vector2 clickPosScreen, bool forceInput,
                         float minDistanceToTargetPointInCM, float upDuration, float hoverDuration,
                         TapTutorialCondition condition)
    : clickPosScreen(clickPosScreen),
      world(world),
      clickTimer(upDuration + hoverDuration),
      upDuration(upDuration),
      minDistanceToTargetPointInScreen(TutorialUtils::CMtoScreen(minDistanceToTargetPointInCM)),
      forceInput(forceInput),
      condition(std::move(condition)) {
    if (!this->condition) {
        // By value, so a copied or moved tutorial never reads through a stale pointer.
        this->condition = [target = clickPosScreen, reach = minDistanceToTargetPointInScreen] {
            return Vector2::Distance(FingerInput::Default().pos, target) < reach;
        };
    }
}

void TapTutorial::Update() {
    Finger f = FingerInput::Default();
    if (f.downThisFrame) {
        if (condition()) {
            done = true;
            // The whole first frame moves onto the point: moving pos alone would read as a
            // jump within the touch's first frame, which a swipe reader takes for a flick.
            f.pos = f.oldPos = f.startPos = clickPosScreen;
            FingerInput::SetDefault(f);
        } else if (forceInput) {
            FingerInput::ResetAll();
        }
        return;
    }
    TutorialUtils::MoveHand(*world, clickPosScreen);
    clickTimer.UpdateLooped(Platform::Time::deltaTime());
    if (clickTimer.TimePassed() < upDuration)
        TutorialUtils::HoverHand(*world);
    else
        TutorialUtils::ClickHand(*world);
}

}  // namespace Korvan::Tutorial
