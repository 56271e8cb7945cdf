// Selection on touch-down and the sideways swipe that orders a line change.
#include "game/cars/game_input_system.h"

#include "game/cars/car_comp.h"
#include "game/cars/car_picking.h"
#include "game/cars/change_line.h"
#include "game/cars/held_car.h"
#include "korvan/grid/grid_comp.h"
#include "korvan/input/finger_input.h"
#include "platform/math/mathf.h"

namespace Game {

using Korvan::Ecs::Entity;
using Korvan::Grid::FindGrid;
using Korvan::Grid::GridComp;
using Korvan::Input::FingerInput;
using Platform::Vector3;

void GameInputSystem::Update() {
    CheckInputStartedPoint();
    SwipeDetection();
    ShowHeldCar();
}

void GameInputSystem::ShowHeldCar() {
    Platform::MeshRenderer* glow = canSwipeble ? HeldCar::GlowOf(choosenCarEntity) : nullptr;
    if (glow == heldGlow.get()) return;
    // Kept by its renderer, so a car that left the road (back in its pool) still lets go.
    if (Platform::MeshRenderer* old = heldGlow.get()) old->SetEnabled(false);
    if (glow != nullptr) glow->SetEnabled(true);
    heldGlow = glow;
}

void GameInputSystem::CheckInputStartedPoint() {
    const Korvan::Input::Finger finger = FingerInput::Default();
    if (finger.downThisFrame) {
        hitStartPos = finger.HitY(0);
        // The car drawn under the finger; the road cell under it only where no car is drawn.
        SelectCar(CarPicking::PickCar(world(), finger.pos));
    }
    // After the down test: a touch that begins and ends in one frame selects nothing.
    if (finger.upThisFrame) canSwipeble = false;
}

void GameInputSystem::SelectCar(Entity car) {
    if (car.IsNull()) return;
    choosenCarEntity = car;
    if (choosenCarEntity.HasComponent<ChangeLine>()) {
        canSwipeble = false;
        choosenCarEntity = Entity::Null;
    } else {
        canSwipeble = true;
    }
}

void GameInputSystem::SwipeDetection() {
    // A selected car can leave the road (and its entity end) while the finger is still down.
    const bool carGone = choosenCarEntity.IsNull() || !world().IsEntityAlive(choosenCarEntity.id) ||
                         !choosenCarEntity.HasComponent<CarComp>();
    if (!canSwipeble || carGone || choosenCarEntity.GetComponent<CarComp>().animationPlaying) {
        canSwipeble = false;
        choosenCarEntity = Entity::Null;
        return;
    }

    const Vector3 current = FingerInput::Default().HitY(0);
    // Only a mostly sideways drag counts; it may still turn sideways later in the touch.
    if (Platform::Mathf::Abs(hitStartPos.x - current.x) <=
        Platform::Mathf::Abs(hitStartPos.z - current.z))
        return;
    if (Vector3::Distance(hitStartPos, current) <= treshold) return;

    const GridComp* grid = FindGrid(world());
    const float cellSize = grid ? grid->description().cellSize.x : 2.0f;

    const Vector3 d = (current - hitStartPos).normalized();
    // Shorter than a cell for a diagonal drag; the edge test is made with it.
    const Vector3 step{d.x * cellSize, 0, 0};
    const bool outOfBounds =
        grid && grid->description().IsOutOfBounds(grid->WorldPosToGridPos(current + step));
    if (!outOfBounds) choosenCarEntity.AddComponent(ChangeLine{step.normalized() * cellSize});

    canSwipeble = false;
    choosenCarEntity = Entity::Null;
}

}  // namespace Game
