// GameInputSystem: a touch that begins on a car (anywhere it is drawn, CarPicking) selects it; once
// the finger has moved sideways far enough on the road, the car gets one ChangeLine of one cell
// width toward that side. One touch gives at most one order; a swipe whose finger ends beyond the
// board's side is dropped. The selected car glows while it is held.
#pragma once

#include "korvan/ecs/entity.h"
#include "korvan/ecs/system_base.h"
#include "korvan/grid/grid_comp.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/math/vector3.h"
#include "platform/object/ref.h"

namespace Game {

class GameInputSystem : public Korvan::Ecs::SystemBase {
public:
    // A car is selected and its swipe may still be read.
    bool canSwipeble = false;
    Korvan::Ecs::Entity choosenCarEntity = Korvan::Ecs::Entity::Null;
    // Road point under the finger when the touch began.
    Platform::Vector3 hitStartPos{};
    // World units the finger must travel on the road before a swipe counts.
    float treshold = 0.4f;

    void Update();
    void CheckInputStartedPoint();
    void SwipeDetection();

private:
    // The selected car glows while the finger holds it (HeldCar).
    void ShowHeldCar();
    Platform::Ref<Platform::MeshRenderer> heldGlow;

    // Selects the touched car (none: nothing), unless it has an order pending.
    void SelectCar(Korvan::Ecs::Entity car);
};

}  // namespace Game
