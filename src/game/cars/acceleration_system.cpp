// Braking, regaining and the lights.
#include "game/cars/acceleration_system.h"

#include "game/cars/car_comp.h"
#include "game/cars/faster.h"
#include "game/cars/new_zero_car_comp.h"
#include "game/cars/slow_down.h"
#include "korvan/bridge/transform_comp.h"
#include "korvan/ecs/filter.h"
#include "korvan/grid/grid_fall_comp.h"
#include "platform/math/mathf.h"
#include "platform/time/time.h"
#include "platform/ui/text_label_3d.h"

namespace Game {

using Korvan::Bridge::TransformComp;
using Korvan::Ecs::Entity;
using Korvan::Grid::GridComp;
using Korvan::Grid::GridFallComp;
using Platform::Vector2Int;

namespace {

void SetLight(CarLamps& light, bool on) {
    light.Switch(on);
}

// The car standing in the cell ahead: false when that cell is off the board or empty (a car's
// own registration seen ahead of its label counts as empty).
bool CarAhead(const GridComp& grid, Entity car, const CarComp& carComp, Entity& other) {
    const Vector2Int ahead = AccelerationSystem::CellAhead(grid, car, carComp);
    if (grid.description().IsOutOfBounds(ahead)) return false;
    // other is written even when the result is false, for instance with the car itself, so callers
    // may use it only after true.
    other = grid.GetCell(ahead);
    return !other.IsNull() && !(other == car);
}

}  // namespace

Vector2Int AccelerationSystem::CellAhead(const GridComp& grid, Entity car, const CarComp& carComp) {
    // The speed label's world position: the car's matrix applied to the label's place, the same
    // products the label's own matrix is made of (the car itself for a car without a label).
    const Platform::Transform* t =
        car.HasComponent<TransformComp>() ? car.GetComponent<TransformComp>().transform : nullptr;
    if (t == nullptr) return {-1, -1};
    return grid.WorldPosToGridPos(t->TransformPoint(carComp.textAt)) + Vector2Int{0, 1};
}

void AccelerationSystem::Update() {
    Q().For<GridComp>([this](GridComp& grid) { ChangeModes(grid); });
    Brake();
    Regain();
    SwitchLights();
}

void AccelerationSystem::ChangeModes(GridComp& grid) {
    const float cellWidth = grid.description().cellSize.x;

    // Cruising: brake for a slower (or parked) car right ahead.
    Q().Exclude<SlowDown>().Exclude<Faster>().For<CarComp>([&](Entity car, CarComp& comp) {
        // A parked car has no speed to lose, so it never enters the braking mode.
        if (comp.speed <= 0) return;
        Entity other;
        if (!CarAhead(grid, car, comp, other) || !other.HasComponent<CarComp>()) return;
        const float otherSpeed = other.GetComponent<CarComp>().speed;
        // Equal speeds do not brake, since the gap cannot close. A car of speed 4 behind one of
        // speed 2 starts at 4 and brakes toward 2.
        if (otherSpeed < comp.speed)
            car.AddComponent(SlowDown{comp.speed, otherSpeed, other, cellWidth});
    });

    // Braking: keep on while the same car stands ahead; regain once it has gone.
    Q().Include<GridFallComp>().For<SlowDown, CarComp>(
        [&](Entity car, SlowDown& slowDown, CarComp& comp) {
            comp.headlightOn = true;
            const Vector2Int ahead = CellAhead(grid, car, comp);
            // Compares with the remembered car, not with any car. If another one has taken the
            // cell, this car still leaves SlowDown, and the regaining pass below then judges the
            // newcomer.
            if (!slowDown.frontCar.IsNull() && !grid.description().IsOutOfBounds(ahead) &&
                grid.GetCell(ahead) == slowDown.frontCar)
                return;
            comp.headlightOn = false;
            car.AddComponent(Faster{slowDown.startSpeed});
            car.RemoveComponent<SlowDown>();
        });

    // Regaining: any car ahead means braking again, toward a standstill unless it crawls.
    Q().For<Faster, CarComp>([&](Entity car, Faster& faster, CarComp& comp) {
        // Clears the brake light too, because the braking pass above switches off only the
        // headlight flag when it hands over.
        comp.headlightOn = false;
        comp.backlightOn = false;
        Entity other;
        if (!CarAhead(grid, car, comp, other)) return;
        // Uses the live speed of whatever stands ahead, 0 if it has no GridFallComp. At 3, above
        // kCrawlSpeed, the new target is 0; at 0.6 the target is 0.6.
        const float v =
            other.HasComponent<GridFallComp>() ? other.GetComponent<GridFallComp>().speed : 0.0f;
        car.AddComponent(
            SlowDown{faster.targetSpeed, v > kCrawlSpeed ? 0.0f : v, other, cellWidth});
        car.RemoveComponent<Faster>();
    });
}

void AccelerationSystem::Brake() {
    const float deltaTime = Platform::Time::deltaTime();
    Q().For<SlowDown, CarComp, GridFallComp>(
        [deltaTime](SlowDown& slowDown, CarComp& comp, GridFallComp& fall) {
            float s = fall.speed;
            const Entity front = slowDown.frontCar;
            if (front.IsAlive() && front.HasComponent<CarComp>()) {
                // The light comes on behind a parked car, or behind one whose live speed is below
                // this car's. Nothing in this block turns it off again; that happens on stopping
                // or when regaining starts.
                if (front.GetComponent<CarComp>().speed == 0)
                    comp.backlightOn = true;
                else if (front.HasComponent<GridFallComp>() &&
                         front.GetComponent<GridFallComp>().speed < s)
                    comp.backlightOn = true;
            }
            // Hard when fast, soft when slow.
            const float t = Platform::Mathf::Clamp01(s * deltaTime);
            // With speed 10, target 2 and a frame of 0.02 s, t is 0.2 and the speed drops to 8.4;
            // from speed 5, t is 0.1 and it drops only to 4.7. The clamp keeps a long frame from
            // overshooting the target.
            s = s + (slowDown.targetSpeed - s) * t;
            fall.speed = s;
            // The steps shrink with the speed and would never reach zero, so the last stretch is
            // cut off. This also stops a car whose target lies between 0 and kStopSpeed.
            if (s <= kStopSpeed) {
                fall.speed = 0;
                comp.backlightOn = false;
            }
        });
}

void AccelerationSystem::Regain() {
    const float deltaTime = Platform::Time::deltaTime();
    Q().For<Faster, CarComp, GridFallComp>(
        [deltaTime](Faster& faster, CarComp&, GridFallComp& fall) {
            // For target 8 and a frame of 0.02 s, t is 8 * 0.125 * 0.02 = 0.02, so a standing car
            // gains 0.16. Faster stays on after the speed is regained; ChangeModes removes it when
            // a car turns up ahead.
            const float t = Platform::Mathf::Clamp01(faster.targetSpeed * kRegainRate * deltaTime);
            fall.speed = fall.speed + (faster.targetSpeed - fall.speed) * t;
        });
}

void AccelerationSystem::SwitchLights() {
    // Runs after Brake, which may set and clear the flag within one frame, so only the final state
    // reaches the object.
    Q().For<CarComp>([](CarComp& comp) { SetLight(comp.backlight, comp.backlightOn); });
    // Spawned parked cars keep their headlights as their template has them.
    Q().Exclude<NewZeroCarComp>().For<CarComp>(
        [](CarComp& comp) { SetLight(comp.headlight, comp.headlightOn); });
}

}  // namespace Game
