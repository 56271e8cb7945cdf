// AccelerationSystem: moving cars react to the car in the cell ahead of them in their line. A
// car that comes up behind a slower or parked car brakes (SlowDown); once that car has gone it
// speeds back up to the speed it had (Faster), and brakes again for whatever it meets next.
// Only the current speed (GridFallComp.speed) changes; the nominal CarComp.speed stays. The
// head and brake lights follow.
//
// The cell ahead is one row up from the cell nearest to the car's speed label, which rides on
// the car.
#pragma once

#include "korvan/ecs/entity.h"
#include "korvan/ecs/system_base.h"
#include "korvan/grid/grid_comp.h"
#include "platform/math/vector2_int.h"

namespace Game {

struct CarComp;

class AccelerationSystem : public Korvan::Ecs::SystemBase {
public:
    // At or below this speed a braking car stops dead.
    static constexpr float kStopSpeed = 1.0f;
    // A regaining car that closes up on a car faster than this brakes toward a standstill;
    // behind a slower one, toward that car's speed.
    static constexpr float kCrawlSpeed = 1.0f;
    // A regaining car closes this share of the remaining gap per second, per unit of target
    // speed.
    static constexpr float kRegainRate = 0.125f;

    // Mode changes on every grid, then the braking and regaining speeds, then the lights.
    void Update();

    // The cell one row up from the cell nearest to the car's label (or the car itself when it
    // has no label).
    static Platform::Vector2Int CellAhead(const Korvan::Grid::GridComp& grid,
                                          Korvan::Ecs::Entity car, const CarComp& carComp);

private:
    void ChangeModes(Korvan::Grid::GridComp& grid);
    void Brake();
    void Regain();
    void SwitchLights();
};

}  // namespace Game
