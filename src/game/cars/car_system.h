// CarSystem: the cars' own rules apart from driving up the road (grid fall and acceleration do
// that): preparing the authored cars, keeping the speed labels current, taking away cars that
// reached the end of the road, letting parked cars settle into their cell, and carrying out
// line changes: a swerve into a free neighbouring line, or a bump against an occupied one that
// nudges the car standing there.
//
// A car's grid registration moves to the new line the moment the swerve starts; its
// animationPlaying flag stays up until the swerve's (or bump's) last tween callback.
#pragma once

#include <string>

#include "korvan/ecs/entity.h"
#include "korvan/ecs/system_base.h"
#include "korvan/grid/grid_comp.h"
#include "platform/math/vector2_int.h"
#include "platform/math/vector3.h"
#include "platform/routine/enumerator.h"

namespace Game {

// A speed label as the game shows a float: the shortest text that reads back as the value
// ("10", "12.5", "6.72").
std::string FloatLabelText(float value);
// A moving car's live label: the value truncated toward zero ("23" for 23.9), NaN as 0 and
// values past int's range as its limits.
int WholeLabelNumber(float value);

class CarSystem : public Korvan::Ecs::SystemBase {
public:
    // A swerve takes this long; the car turns its nose by kSwerveAngle and back meanwhile.
    static constexpr float kSwerveTime = 0.4f;
    static constexpr float kSwerveAngle = 15.0f;
    // A bump: out and back in two halves, meanwhile a nose wobble of four steps of kBumpAngle.
    static constexpr float kBumpHalfTime = 0.2f;
    static constexpr float kWobbleStepTime = 0.1f;
    static constexpr float kBumpAngle = 10.0f;
    // The bumped car starts its nudge this much later.
    static constexpr float kNudgeDelay = 0.1f;
    // Height of the hit effect above the bump point, and the bump point's distance to the side.
    static constexpr float kHitEffectHeight = 0.75f;
    static constexpr float kHitEffectSide = 1.5f;

    // Start-up pass over the authored cars (CarComp and GridFallComp): current speed from the
    // nominal one, labels set. Also tells grid fall how spawned parked cars park.
    void Awake();
    // Live labels, CheckCarFinished, settling, line changes, in that order.
    void Update();

    // Cars standing in the last row leave the grid and end (when this pass ends).
    void CheckCarFinished();

    // The swerve into the free line whose cell centre is targetWorldPos; the car's registration
    // has moved there already and startPos, its old cell, is freed here.
    void ChangeLineAnim(Korvan::Ecs::Entity entity, Platform::Vector3 targetWorldPos,
                        Platform::Vector2Int startPos, Platform::Vector3 offset);
    // A lunge toward targetWorldPos (+ offset) and back with a nose wobble, after `wait`
    // seconds; the main car (the one that swerved) shows the hit effect at the turning point.
    void TryToChangeAnim(Korvan::Ecs::Entity entity, Platform::Vector3 targetWorldPos,
                         Platform::Vector3 offset, float wait, bool mainCar);
    // Waits `wait` seconds, then bumps the car from where it stands then relative to the centre
    // of startPos.
    Platform::Enumerator TryToChangeEnum(Korvan::Ecs::Entity entity,
                                         Platform::Vector3 targetWorldPos,
                                         Platform::Vector2Int startPos, float wait, bool mainCar);

private:
    // One car's line change on the level's board.
    void ChangeLineOn(Korvan::Grid::GridComp& grid, Korvan::Ecs::Entity car,
                      Platform::Vector3 direction);
};

}  // namespace Game
