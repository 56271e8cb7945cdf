// The forced drag and the hand's demonstration of it.
#include "korvan/tutorial/drag_and_drop_tutorial.h"

#include <limits>
#include <utility>

#include "korvan/core/path_math_2d.h"
#include "korvan/input/fake_input.h"
#include "korvan/input/finger_input.h"
#include "korvan/tutorial/hand_path.h"
#include "korvan/tutorial/tutorial_hand_comp.h"
#include "korvan/tutorial/tutorial_utils.h"
#include "platform/math/mathf.h"
#include "platform/time/time.h"

namespace Korvan::Tutorial {

using Core::PathMath2D;
using Input::FakeInput;
using Input::Finger;
using Input::FingerInput;
using Platform::Vector2;
using Platform::Vector3;

// Distances and speeds come in centimetres and are converted to screen units once, here, so the
// per-frame code compares them directly with finger and path positions.
DragAndDropTutorial::DragAndDropTutorial(Ecs::World* world, std::vector<Vector2> pathScreen,
                                         bool forceInput, bool forceOnlyDragObject,
                                         float handMaxSpeedInCM, float handMinSpeedInCM,
                                         float maxRangeInCM, float returnSpeedMultiplier,
                                         float minDistanceToTargetPointInCM,
                                         float minDistanceToEndPosInCM)
    : world(world),
      pathScreen(HandPath::Checked(std::move(pathScreen), "DragAndDropTutorial")),
      handMaxSpeedInScreen(TutorialUtils::CMtoScreen(handMaxSpeedInCM)),
      handMinSpeedInScreen(TutorialUtils::CMtoScreen(handMinSpeedInCM)),
      maxRangeInScreen(TutorialUtils::CMtoScreen(maxRangeInCM)),
      returnSpeedMultiplier(returnSpeedMultiplier),
      minDisToTargetPointInScreenSpace(TutorialUtils::CMtoScreen(minDistanceToTargetPointInCM)),
      minDisToEndPosInScreenSpace(TutorialUtils::CMtoScreen(minDistanceToEndPosInCM)),
      forceInput(forceInput),
      forceOnlyDragObject(forceOnlyDragObject) {
    handStartPosPathWalker = PathMath2D::GetStartWalker(this->pathScreen);
}

void DragAndDropTutorial::Update() {
    // While the forced drag holds its scripted finger, that finger is the dragged object itself:
    // blanking it when it pauses would drop the object mid-drag (or swallow its release).
    const bool scriptedFinger = forceInput && forceInputState == State::Drag;
    // Runs before the hand update, which starts from the drag point accepted in this same frame.
    // scriptedFinger is taken before this call because the call can move Drag to Done, and the
    // release made in that frame must still get past the filter below.
    if (forceInput) ForceInput();
    if (forceOnlyDragObject && !scriptedFinger) {
        Finger f = FingerInput::Default();
        if (f.DeltaInch().magnitude() < 0.1f &&
            Vector2::Distance(f.pos, pathScreen.front()) > minDisToTargetPointInScreenSpace)
            FingerInput::ResetAll();
    }
    UpdateHand();
}

void DragAndDropTutorial::ForceInput() {
    switch (forceInputState) {
        case State::Down: {
            Finger f = FingerInput::Default();
            // Only a touch that begins this frame, within the allowed distance of the path's
            // start, opens the drag. Any other input is blanked each frame until then. The
            // scripted finger goes down exactly on the first path point, not where the real touch
            // landed.
            if (f.downThisFrame &&
                Vector2::Distance(f.pos, pathScreen.front()) <= minDisToTargetPointInScreenSpace) {
                forceInputFakeFinger =
                    FakeInput::StartWithDownThisFrame(Vector3::From(pathScreen.front()), false);
                FingerInput::SetDefault(forceInputFakeFinger);
                forceInputLastPosPathWalker = PathMath2D::GetStartWalker(pathScreen);
                forceInputState = State::Drag;
            } else {
                FingerInput::ResetAll();
            }
            break;
        }
        case State::Drag: {
            Finger f = FingerInput::Default();
            bool advanced = false;
            bool ended = false;
            if (f.down) {
                // The real finger is projected onto the path and must lie close to it. The signed
                // distance to the last accepted point must also be above zero, so progress runs
                // one way only and a resting finger adds none.
                Core::PathWalker2D closest = PathMath2D::GetClosestPointOnPath(pathScreen, f.pos);
                if (Vector2::Distance(closest.currentPosition, f.pos) <
                        minDisToTargetPointInScreenSpace &&
                    PathMath2D::GetSignedDistance(pathScreen, closest,
                                                  forceInputLastPosPathWalker) > 0) {
                    forceInputLastPosPathWalker = closest;
                    FakeInput::MoveFinger(forceInputFakeFinger,
                                          Vector3::From(closest.currentPosition), false);
                    // The demonstration now restarts from the point the player has reached, not
                    // from the beginning of the path.
                    handStartPosPathWalker = forceInputLastPosPathWalker;
                    advanced = true;
                }
            } else if (f.upThisFrame &&
                       Vector2::Distance(forceInputLastPosPathWalker.currentPosition,
                                         pathScreen.back()) < minDisToEndPosInScreenSpace) {
                forceInputFakeFinger.pos = pathScreen.back();
                FakeInput::EndWithUpThisFrame(forceInputFakeFinger, false);
                forceInputState = State::Done;
                ended = true;
            }
            // A frame without progress is still a frame of the held touch: left as it was, the
            // record would report last frame's movement (or its beginning) once more.
            if (!advanced && !ended)
                FakeInput::MoveFinger(forceInputFakeFinger, Vector3::From(forceInputFakeFinger.pos),
                                      false);
            // Done on every drag frame, the release frame included, so code reading the default
            // finger afterwards gets the scripted one on the path.
            FingerInput::SetDefault(forceInputFakeFinger);
            break;
        }
        case State::Done:
            // Reached one Update after the release, so the scripted finger's up frame goes out
            // before done is set.
            done = true;
            break;
    }
}

void DragAndDropTutorial::UpdateHand() {
    if (!forceInput) handStartPosPathWalker = PathMath2D::GetStartWalker(pathScreen);
    const float dt = Platform::Time::deltaTime();

    if (handInReturnState) {
        const Vector2 target = handStartPosPathWalker.currentPosition;
        const float maxStep = handMaxSpeedInScreen * dt * returnSpeedMultiplier;
        // Stays true only if no hand is still short of the target; with no hand in the world the
        // return therefore ends at once.
        bool arrived = true;
        world->Q().For<TutorialHandComp>([&](TutorialHandComp& hand) {
            hand.SetPressing(false);
            Vector2 now = Vector2::MoveTowards(hand.Position(), target, maxStep);
            hand.PlaceAt(now);
            // Comparing with the smallest positive float means any non-zero distance counts as not
            // there yet.
            if ((target - now).magnitude() >= std::numeric_limits<float>::denorm_min())
                arrived = false;
        });
        if (arrived) {
            handInReturnState = false;
            // The start may have moved on (the forced drag) while the hand glided back.
            handCurrentPosPathWalker = handStartPosPathWalker;
        }
        return;
    }

    // Longer paths get a faster hand. With a range of 600, speeds of 200 to 800 and a path 300
    // long, reach is 0.5 and the speed 500; from 600 on it stays at 800. A range of zero or less
    // skips the division and uses full speed.
    const float reach = maxRangeInScreen > 0
                            ? Platform::Mathf::Clamp(
                                  PathMath2D::GetLength(pathScreen) / maxRangeInScreen, 0.0f, 1.0f)
                            : 1.0f;
    const float speed =
        handMinSpeedInScreen + (handMaxSpeedInScreen - handMinSpeedInScreen) * reach;
    const bool reachedEnd = HandPath::Step(pathScreen, handCurrentPosPathWalker, speed * dt);
    world->Q().For<TutorialHandComp>([&](TutorialHandComp& hand) {
        hand.SetPressing(true);
        hand.PlaceAt(handCurrentPosPathWalker.currentPosition);
    });
    // The hand has already been placed for this frame, so it shows pressed at the end once before
    // the next Update lifts it and begins the glide back.
    if (reachedEnd) {
        handInReturnState = true;
        handCurrentPosPathWalker = handStartPosPathWalker;
    }
}

}  // namespace Korvan::Tutorial
