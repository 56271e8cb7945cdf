// TutorialSystem: the guided first level. It teaches the one gesture in two stages (swipe the
// marked car one line right, then the second marked car one line left) and blanks every other
// touch while a stage waits, so nothing else in the level reacts. The pieces come from the
// level scene by tag: the two cars, the framed regions, the arrows, four instruction panels.
//
//   if (levelSettings().tutorial) sm->Get<TutorialSystem>().Awake();   // level start
//   if (levelSettings().tutorial) sm->Get<TutorialSystem>().Update();  // each frame, before
//                                                                       // the game reads fingers
#pragma once

#include "korvan/core/routine.h"
#include "korvan/ecs/entity.h"
#include "korvan/ecs/system_base.h"
#include "platform/math/vector3.h"
#include "platform/routine/enumerator.h"

namespace Game {

namespace TutorialTag {
inline constexpr const char* FirstMoveTarget = "first_move_target";
inline constexpr const char* Swipe1 = "swipe_1";
inline constexpr const char* Arrow1 = "arrow_1";
inline constexpr const char* SecondMoveTarget = "second_move_target";
inline constexpr const char* Swipe2 = "swipe_2";
inline constexpr const char* Arrow2 = "arrow_2";
inline constexpr const char* Step1UI = "step_1_ui";
inline constexpr const char* Step2UI = "step_2_ui";
inline constexpr const char* Step3UI = "step_3_ui";
inline constexpr const char* Step4UI = "step_4_ui";
}  // namespace TutorialTag

class TutorialSystem : public Korvan::Ecs::SystemBase {
public:
    // A swipe counts when the finger moves more than this in one frame, in inches.
    static constexpr float kSwipeInchPerFrame = 0.05f;
    // Seconds of play between the second swipe and the last panel.
    static constexpr float kEndWait = 4.5f;
    // Seconds the last panel stays up before the level's end screen may cover it.
    static constexpr float kLastPanelReadTime = 2.5f;
    // Seconds the untouched stage car's glow is on, then off, in turn.
    static constexpr float kMarkBlinkSeconds = 0.4f;
    // How far a stage's swipe moves its car, along x.
    static constexpr float kStageStep = 2.0f;

    Korvan::Core::Routine tutorialRoutine;
    // The finger went down on the stage's car; the stage now waits for the swipe.
    bool firstTouch = false;
    // The closing panels are up and not yet read: the end screen waits (LevelEndDetection).
    bool holdsEndScreen = false;

    // Creates the routine; it starts on the first Update.
    void Awake();
    // One step of the routine.
    void Update();
    // The default finger picks this car, as a touch on the road would (CarPicking): anywhere
    // the car is drawn, or within a finger's width of it.
    bool IsCloseToTarget(Korvan::Ecs::Entity targetEntity);

private:
    Platform::Enumerator TutorialRoutine();
};

}  // namespace Game
