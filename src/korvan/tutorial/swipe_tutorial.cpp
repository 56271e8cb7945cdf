// The swipe step and its hand.
#include "korvan/tutorial/swipe_tutorial.h"

#include <utility>

#include "korvan/core/path_math_2d.h"
#include "korvan/input/finger_input.h"
#include "korvan/input/swipe_direction.h"
#include "korvan/tutorial/hand_path.h"
#include "korvan/tutorial/tutorial_hand_comp.h"
#include "korvan/tutorial/tutorial_utils.h"
#include "platform/time/time.h"

namespace Korvan::Tutorial {

using Platform::Vector2Int;

SwipeTutorial::SwipeTutorial(Ecs::World* world, Vector2Int targetDirection,
                             std::vector<Platform::Vector2> pathScreen, float handSpeedInCM)
    : targetDirection(targetDirection),
      world(world),
      text(GetTextFromDir(targetDirection)),
      swipeDetector(Input::SwipeDetector::New(true, kSwipeThresholdInInch)),
      pathScreen(HandPath::Checked(std::move(pathScreen), "SwipeTutorial")),
      handSpeedInScreen(TutorialUtils::CMtoScreen(handSpeedInCM)),
      waitTimer(kRestAtEndSeconds) {
    // The plain name here would be the parameter, which has already been moved from. The member
    // holds the checked path, which has at least one point to start from.
    handStartPosPathWalker = Core::PathMath2D::GetStartWalker(this->pathScreen);
}

void SwipeTutorial::Update() {
    UpdateHand();
    const Input::SwipeDirection swiped = swipeDetector.DetectSwipe(Input::FingerInput::Default());
    // The difference is zero only when both directions agree. For a target of (1, 0), a swipe
    // right leaves (0, 0) and finishes the step, while a swipe left leaves (-2, 0), whose squared
    // length is 4. Once set, done is not cleared here.
    const Vector2Int d = Input::SwipeResult(swiped).DirVec2i() - targetDirection;
    if (static_cast<float>(d.x * d.x + d.y * d.y) < 1e-10f) done = true;
}

void SwipeTutorial::UpdateHand() {
    const float dt = Platform::Time::deltaTime();
    // While resting, the hand is not touched, so it stays pressed at the path's end. The frame
    // that ends the rest also returns, so walking resumes on the next one, and the restarted timer
    // is ready for the next rest.
    if (handInReturnState) {
        if (waitTimer.Update(dt)) {
            handInReturnState = false;
            waitTimer.Restart();
        }
        return;
    }
    const bool reachedEnd =
        HandPath::Step(pathScreen, handCurrentPosPathWalker, handSpeedInScreen * dt);
    world->Q().For<TutorialHandComp>([&](TutorialHandComp& hand) {
        hand.SetPressing(true);
        hand.PlaceAt(handCurrentPosPathWalker.currentPosition);
    });
    // Rewinding comes after the hand has been placed, so the path's last point is shown. The
    // rewound position only appears once the rest is over.
    if (reachedEnd) {
        handInReturnState = true;
        handCurrentPosPathWalker = handStartPosPathWalker;
    }
}

// Only the four unit directions have a word, with positive y as up; a diagonal such as (1, 1)
// gives an empty string. The text is just a label, as Update compares the vectors themselves.
std::string SwipeTutorial::GetTextFromDir(Vector2Int dir) {
    if (dir == Vector2Int(0, 1)) return "UP";
    if (dir == Vector2Int(0, -1)) return "DOWN";
    if (dir == Vector2Int(-1, 0)) return "LEFT";
    if (dir == Vector2Int(1, 0)) return "RIGHT";
    return "";
}

}  // namespace Korvan::Tutorial
