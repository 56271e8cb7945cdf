// The cars' start-up pass, their per-frame rules and the swerve and bump animations.
#include "game/cars/car_system.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

#include "game/cars/car_comp.h"
#include "game/cars/change_line.h"
#include "game/cars/new_zero_car_comp.h"
#include "game/level/level_events.h"
#include "game/level/level_settings.h"
#include "game/level/prefab_references.h"
#include "korvan/bridge/entity_lookups.h"
#include "korvan/bridge/game_object_entity_creation.h"
#include "korvan/bridge/transform_comp.h"
#include "korvan/core/routine.h"
#include "korvan/ecs/filter.h"
#include "korvan/grid/grid_fall_comp.h"
#include "korvan/grid/grid_fall_system.h"
#include "korvan/lifetime/entity_coroutine_extensions.h"
#include "korvan/tween/entity_tween_extensions.h"
#include "platform/math/quaternion.h"
#include "platform/time/time.h"
#include "platform/ui/text_label_3d.h"

namespace Game {

using Korvan::Bridge::FindTransform;
using Korvan::Bridge::TransformComp;
using Korvan::Ecs::Entity;
using Korvan::Grid::FindGrid;
using Korvan::Grid::GridComp;
using Korvan::Grid::GridFallComp;
using Korvan::Tween::Easing::Linear;
using Korvan::Tween::Easing::SmoothStart2;
using Korvan::Tween::Easing::SmoothStop2;
using Platform::Vector2Int;
using Platform::Vector3;

namespace {

// Rows grow up the road, so kUp is the cell ahead of a car and kDown the cell behind it.
constexpr Vector2Int kUp{0, 1};
constexpr Vector2Int kDown{0, -1};

// A length near zero gives the zero vector instead of a division that would yield huge or NaN
// parts. A bump built on it then has no sideways push.
Vector3 DirectionOrZero(Vector3 v) {
    const float length = v.magnitude();
    return length > 0.00001f ? v / length : Vector3::zero();
}

// Without level settings the raw speed is shown, so the labels still carry a number.
float LabelValue(const LevelSettings* settings, float speed) {
    return settings ? SpeedLabelValue(settings->carMinSpeed, settings->carSpeedMultiplier, speed)
                    : speed;
}

// Writes the label only when its text changes, so steady labels cost no string work.
void Show(const Platform::Ref<Platform::TextLabel3D>& label, std::string_view text) {
    // A car without this label gives null here and is passed over.
    Platform::TextLabel3D* l = label.get();
    if (l != nullptr && l->text != text) l->SetText(std::string(text));
}

// The number is formatted into the buffer's own storage first, so Show can compare it with the
// current text and build a string only on a change.
void ShowFloat(const Platform::Ref<Platform::TextLabel3D>& label, float value) {
    fmt::memory_buffer text;
    fmt::format_to(std::back_inserter(text), "{}", value);
    Show(label, {text.data(), text.size()});
}

// The live label, formatted only when its whole number changes.
void ShowWhole(CarComp& car, float value) {
    // A speed going from 23.9 to 23.2 stays at 23 and returns before any formatting.
    const int whole = WholeLabelNumber(value);
    if (car.shownWhole == whole) return;
    car.shownWhole = whole;
    Show(car.text, fmt::format("{}", whole));
}

// Lowers the flag that keeps a car from settling and from being swiped. It serves as the last
// tween callback and on early exits. The car may have ended before a callback runs, hence the
// checks.
void EndAnimation(Entity car) {
    if (car.IsAlive() && car.HasComponent<CarComp>())
        car.GetComponent<CarComp>().animationPlaying = false;
}

// Frees the car's registration: the cell it is expected in, or wherever else it is found, but
// never a cell that holds another car, and never `keep`.
void FreeCellOf(GridComp& grid, Entity car, Vector2Int expected, Vector2Int keep) {
    const auto& description = grid.description();
    // The bounds test has to come before GetCell, because a car's position can map to a cell
    // outside the board.
    if (!description.IsOutOfBounds(expected) && expected != keep && grid.GetCell(expected) == car) {
        grid.SetEmpty(expected);
        return;
    }
    // The slow path for a car registered elsewhere than where it stands. It does not stop at the
    // first match, so several registrations of the same car are all cleared.
    for (Vector2Int pos : description.IterateBottomLeftToTopRight())
        if (pos != keep && grid.GetCell(pos) == car) grid.SetEmpty(pos);
}

// Grid fall's view of spawned parked cars: they park on their target row, and parking makes
// them obstacles (nominal speed 0) with the parked label.
bool ParksIn(Entity item, int row) {
    return item.HasComponent<NewZeroCarComp>() &&
           item.GetComponent<NewZeroCarComp>().targetY == row;
}

void Park(Entity item) {
    if (!item.HasComponent<CarComp>()) return;
    CarComp& car = item.GetComponent<CarComp>();
    // The nominal speed is also what the settling pass in Update tests, so from here on the car
    // may drift to its cell's centre.
    car.speed = 0;
    ShowFloat(car.text, LabelValue(item.world->GetInjection<LevelSettings>(), 0));
}

// Whether an occupied neighbour of the target cell stands off its centre along the road.
void ReadNeighbour(GridComp& grid, Vector2Int cell, bool& empty, float& zOffset) {
    // Off the board counts as empty: nothing stands there to line up with.
    if (grid.description().IsOutOfBounds(cell)) {
        empty = true;
        return;
    }
    empty = grid.IsEmpty(cell);
    if (empty) return;
    const Platform::Transform* t = FindTransform(grid.GetCell(cell));
    zOffset = t ? t->position().z - grid.GridPosToWorldPos(cell).z : 0.0f;
}

}  // namespace

std::string FloatLabelText(float value) {
    return fmt::format("{}", value);
}

int WholeLabelNumber(float value) {
    // Truncation toward zero; NaN and values beyond int read as 0 and the int limits.
    if (std::isnan(value)) return 0;
    // As a float, int's maximum rounds up to 2147483648, which no longer fits an int. Testing with
    // >= catches that value too, and the cast below would be undefined for it.
    if (value >= static_cast<float>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= static_cast<float>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

void CarSystem::Awake() {
    Get<Korvan::Grid::GridFallSystem>().parking = {&ParksIn, &Park};
    const LevelSettings* settings = GetInjection<LevelSettings>();
    Q().For<CarComp, GridFallComp>([settings](CarComp& car, GridFallComp& fall) {
        // fall.speed is the live speed that changes while driving; car.speed stays the nominal one
        // it starts from.
        fall.speed = car.speed;
        const float label = LabelValue(settings, car.speed);
        ShowFloat(car.text, label);
        if (car.movingCar) ShowFloat(car.topSpeedText, label);
    });
}

void CarSystem::Update() {
    const LevelSettings* settings = GetInjection<LevelSettings>();
    // Spawned parked cars are left out, so the live label does not overwrite the one Park writes.
    Q().Exclude<NewZeroCarComp>().For<CarComp, GridFallComp>(
        [settings](CarComp& car, GridFallComp& fall) {
            if (car.movingCar) ShowWhole(car, LabelValue(settings, fall.speed));
        });

    CheckCarFinished();

    // Without a board there is nothing to settle into, and orders are dropped.
    GridComp* grid = FindGrid(world());

    // Parked cars pushed off their centre drift back at one unit per second.
    const float drift = Platform::Time::deltaTime();
    if (grid != nullptr)
        Q().For<TransformComp, CarComp, GridFallComp>(
            [&](TransformComp& t, CarComp& car, GridFallComp& fall) {
                // All three conditions matter: a rolling car must not be pulled back, and a swerve
                // or bump moves the transform itself, so settling would fight its tween.
                if (car.speed != 0 || fall.speed != 0 || car.animationPlaying) return;
                if (t.transform == nullptr) return;
                const Vector3 p = t.transform->position();
                // MoveTowards stops at the centre without overshooting. At 60 frames a second a
                // car 0.3 off centre needs about 18 frames.
                t.transform->SetPosition(Vector3::MoveTowards(p, grid->SnapWorldPos(p), drift));
            });

    Q().For<TransformComp, CarComp, ChangeLine>(
        [this, grid](Entity car, TransformComp&, CarComp& comp, ChangeLine& order) {
            // Raised before ChangeLineOn, because that call's early exits lower it again at once,
            // while its tweens lower it in their last callback.
            comp.animationPlaying = true;
            if (grid != nullptr) ChangeLineOn(*grid, car, order.direction);
            car.RemoveComponent<ChangeLine>();
        });
}

void CarSystem::CheckCarFinished() {
    GridComp* grid = FindGrid(world());
    if (grid == nullptr) return;
    LevelEvents* events = GetInjection<LevelEvents>();
    Q().Include<CarComp>().For<TransformComp>([grid, events](Entity car, TransformComp& t) {
        if (t.transform == nullptr) return;
        // Copied before the car is destroyed, since the event below still needs the place.
        const Vector3 pos = t.transform->position();
        const Vector2Int cell = grid->WorldPosToGridPos(pos);
        // With rows 0 to 9, a car in row 9 looks at row 10, finds no such cell and has finished.
        if (!grid->description().IsOutOfBounds(cell + kUp)) return;
        // The cell is released before the entity ends, so the grid does not keep a dead car. The
        // kept cell {-1, -1} matches no board cell, so nothing is spared.
        FreeCellOf(*grid, car, cell, {-1, -1});
        car.Destroy();
        if (events != nullptr) events->onCarLeftRoad.Invoke(pos);
    });
}

void CarSystem::ChangeLineOn(GridComp& grid, Entity car, Vector3 direction) {
    const Platform::Transform* t = FindTransform(car);
    const auto& description = grid.description();
    if (t == nullptr) {
        EndAnimation(car);
        return;
    }
    const Vector3 pos = t->position();
    const Vector2Int cur = grid.WorldPosToGridPos(pos);
    const Vector3 curCentre = grid.GridPosToWorldPos(cur);
    const Vector2Int target = grid.WorldPosToGridPos(curCentre + direction);
    // No such line (off the board, or an order too short to leave the own cell): dropped.
    if (description.IsOutOfBounds(cur) || description.IsOutOfBounds(target) || target == cur) {
        EndAnimation(car);
        return;
    }
    const Vector3 targetCentre = grid.GridPosToWorldPos(target);
    const Vector3 offset = pos - curCentre;

    if (grid.IsEmpty(target)) {
        grid.SetCell(car, target);
        ChangeLineAnim(car, targetCentre, cur, offset);
        return;
    }

    const Vector3 dir = DirectionOrZero(targetCentre - curCentre);
    const float cellWidth = description.cellSize.x;
    const Entity other = grid.GetCell(target);
    const bool otherIsCar = !(other == car) && other.IsAlive() && other.HasComponent<CarComp>() &&
                            other.HasComponent<TransformComp>();
    bool wasPlaying = true;
    if (otherIsCar) {
        CarComp& otherCar = other.GetComponent<CarComp>();
        wasPlaying = otherCar.animationPlaying;
        otherCar.animationPlaying = true;
    }
    TryToChangeAnim(car, curCentre + dir * cellWidth * 0.5f, offset, 0, true);
    if (!wasPlaying)
        Korvan::Misc::StartCoroutine(
            *this,
            TryToChangeEnum(other, targetCentre + dir * cellWidth / 7, target, kNudgeDelay, false));
}

void CarSystem::ChangeLineAnim(Entity entity, Vector3 targetWorldPos, Vector2Int startPos,
                               Vector3 offset) {
    bool nextCellEmpty = true;
    bool prevCellEmpty = true;
    float nextCellZOffset = 0;
    float prevCellZOffset = 0;
    GridComp* grid = FindGrid(world());
    if (grid != nullptr) {
        const Vector2Int target = grid->WorldPosToGridPos(targetWorldPos);
        if (offset.z >= 0) ReadNeighbour(*grid, target + kUp, nextCellEmpty, nextCellZOffset);
        ReadNeighbour(*grid, target + kDown, prevCellEmpty, prevCellZOffset);
    }

    // Arrive lined up with the traffic of the new line: this far along the road from the centre.
    float arrivalZ;
    if (prevCellEmpty && nextCellEmpty)
        arrivalZ = offset.z;
    else if (prevCellEmpty)
        arrivalZ = nextCellZOffset;
    else if (nextCellEmpty)
        arrivalZ = offset.z < 0 ? 0 : offset.z;
    else
        arrivalZ = offset.z > 0 && nextCellZOffset < 0 ? nextCellZOffset
                                                       : (prevCellZOffset + nextCellZOffset) * 0.5f;

    if (grid != nullptr)
        FreeCellOf(*grid, entity, startPos, grid->WorldPosToGridPos(targetWorldPos));

    const Platform::Transform* t = FindTransform(entity);
    if (t == nullptr) {
        EndAnimation(entity);
        return;
    }
    const float side = targetWorldPos.x - t->position().x >= 0 ? 1.0f : -1.0f;
    Korvan::Tween::EntityTweenExtensions::Tween(entity)
        .MoveTo(
            kSwerveTime,
            {targetWorldPos.x + offset.x, targetWorldPos.y + offset.y, targetWorldPos.z + arrivalZ},
            Linear)
        .And()
        .Rotate(kSwerveTime / 2, Vector3::up(), side * kSwerveAngle, SmoothStop2)
        .Rotate(kSwerveTime / 2, Vector3::up(), side * -kSwerveAngle, SmoothStart2)
        .AddCallback([entity] { EndAnimation(entity); });
    if (LevelEvents* events = GetInjection<LevelEvents>())
        events->onCarSwerve.Invoke(t->position());
}

void CarSystem::TryToChangeAnim(Entity entity, Vector3 targetWorldPos, Vector3 offset, float wait,
                                bool mainCar) {
    const Platform::Transform* t = FindTransform(entity);
    if (t == nullptr) {
        EndAnimation(entity);
        return;
    }
    const Vector3 p = t->position();
    const float side = targetWorldPos.x - p.x >= 0 ? 1.0f : -1.0f;
    const Vector3 d = DirectionOrZero(targetWorldPos - p);
    const Vector3 hitPos =
        p + Vector3{d.x * kHitEffectSide, 0, 0} + Vector3{0, kHitEffectHeight, 0};

    Korvan::Tween::EntityTweenExtensions::Tween(entity)
        .Wait(wait)
        .MoveTo(kBumpHalfTime, targetWorldPos + offset, Linear)
        .AddCallback([this, mainCar, hitPos] {
            if (!mainCar) return;
            if (LevelEvents* events = GetInjection<LevelEvents>()) events->onCarBump.Invoke(hitPos);
            const PrefabReferences* references = GetInjection<PrefabReferences>();
            if (references == nullptr || !references->carHitParticle.valid()) return;
            Korvan::Bridge::GameObjectEntityCreation::Instantiate(
                world(), references->carHitParticle, hitPos, Platform::Quaternion::identity());
        })
        .MoveTo(kBumpHalfTime, p, Linear)
        .And()
        .Wait(wait)
        .Rotate(kWobbleStepTime, Vector3::up(), side * kBumpAngle, SmoothStop2)
        .Rotate(kWobbleStepTime, Vector3::up(), side * -kBumpAngle, SmoothStart2)
        .Rotate(kWobbleStepTime, Vector3::up(), side * -kBumpAngle, SmoothStop2)
        .Rotate(kWobbleStepTime, Vector3::up(), side * kBumpAngle, SmoothStart2)
        .Wait(kWobbleStepTime)
        .AddCallback([entity] { EndAnimation(entity); });
}

Platform::Enumerator CarSystem::TryToChangeEnum(Entity entity, Vector3 targetWorldPos,
                                                Vector2Int startPos, float wait, bool mainCar) {
    co_yield Korvan::Core::Routine::Wait(wait);
    // The car may have left the road meanwhile.
    if (FindTransform(entity) == nullptr) co_return;
    // Out and back from where the car stands now, relative to its cell's centre.
    Vector3 offFromCentre = Vector3::zero();
    if (GridComp* grid = FindGrid(world()))
        offFromCentre = FindTransform(entity)->position() - grid->GridPosToWorldPos(startPos);
    TryToChangeAnim(entity, targetWorldPos, offFromCentre, 0, mainCar);
}

}  // namespace Game
