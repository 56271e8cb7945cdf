// Picking a car by what is drawn, with a finger's margin and the road cell as fallbacks.
#include "game/cars/car_picking.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "game/cars/car_comp.h"
#include "game/cars/held_car.h"
#include "korvan/bridge/transform_comp.h"
#include "korvan/ecs/filter.h"
#include "korvan/grid/grid_comp.h"
#include "korvan/input/finger.h"
#include "platform/camera/camera.h"
#include "platform/graphics/picking.h"

namespace Game::CarPicking {

using Korvan::Bridge::TransformComp;
using Korvan::Ecs::Entity;
using Korvan::Grid::GridComp;
using Platform::Rect;
using Platform::Vector2;
using Platform::Vector3;

namespace {

// Finds the car meant by a screen point and, in the other direction, a point that picks a given
// car. PickCar tries the drawn shapes, then the nearest drawn frame within the finger margin, then
// the road cell, and returns the first hit; without a main camera only the cell is tried.
// TouchPoint takes the car's frame from DrawnRect and tests its candidates through PickCar, so a
// point it returns is one that PickCar resolves to that car.
const Platform::GameObject* DrawnObject(Entity car) {
    if (car.world == nullptr || !car.IsAlive() || !car.HasComponent<CarComp>() ||
        !car.HasComponent<TransformComp>())
        return nullptr;
    const Platform::Transform* t = car.GetComponent<TransformComp>().transform;
    return t != nullptr ? t->gameObject() : nullptr;
}

float DistanceToRect(const Rect& r, Vector2 p) {
    // For a frame from x 10 to 50, a point at 4 gives 6, one at 57 gives 7, and one at 30 gives 0.
    // A point inside the frame therefore has distance 0.
    const float dx = std::max({r.xMin() - p.x, 0.0f, p.x - r.xMax()});
    const float dy = std::max({r.yMin() - p.y, 0.0f, p.y - r.yMax()});
    return std::sqrt(dx * dx + dy * dy);
}

// The front-most car whose drawn shapes the ray through the point hits.
Entity DrawnUnder(Korvan::Ecs::World& world, const Platform::Camera& camera, Vector2 point) {
    const Platform::Ray ray = camera.ScreenPointToRay({point.x, point.y, 0});
    Entity best = Entity::Null;
    float nearest = std::numeric_limits<float>::max();
    world.Q().Include<CarComp>().For<TransformComp>([&](Entity car, TransformComp& t) {
        if (t.transform == nullptr) return;
        const std::optional<float> hit =
            Platform::Picking::RaycastDrawn(ray, *t.transform->gameObject(), HeldCar::GlowOf(car));
        if (hit && *hit < nearest) {
            nearest = *hit;
            best = car;
        }
    });
    return best;
}

// The car drawn nearest the point within a finger's margin; the one nearer the camera on a tie.
Entity DrawnNear(Korvan::Ecs::World& world, const Platform::Camera& camera, Vector2 point) {
    const float margin = kFingerMarginCm * 0.3937f * Korvan::Input::Finger::DPI();
    const Vector3 eye = camera.transform()->position();
    Entity best = Entity::Null;
    float bestGap = margin;
    float bestDepth = std::numeric_limits<float>::max();
    world.Q().Include<CarComp>().For<TransformComp>([&](Entity car, TransformComp& t) {
        if (t.transform == nullptr) return;
        const std::optional<Rect> frame = Platform::Picking::ScreenRectOfDrawn(
            camera, *t.transform->gameObject(), Vector3::zero(), HeldCar::GlowOf(car));
        if (!frame) return;
        const float gap = DistanceToRect(*frame, point);
        const float depth = Vector3::Distance(eye, t.transform->position());
        if (gap < bestGap || (gap == bestGap && !best.IsNull() && depth < bestDepth)) {
            best = car;
            bestGap = gap;
            bestDepth = depth;
        }
    });
    return best;
}

// The car registered in the road cell under the point.
Entity InCellUnder(Korvan::Ecs::World& world, Vector2 point) {
    const GridComp* grid = Korvan::Grid::FindGrid(world);
    if (grid == nullptr || !grid->gridContainer) return Entity::Null;
    const Platform::Vector2Int cell =
        grid->WorldPosToGridPos(Korvan::Input::Finger::HitY(point, 0));
    // The bounds test must come first, since IsEmpty and GetCell are only asked about cells on the
    // board.
    if (grid->description().IsOutOfBounds(cell) || grid->IsEmpty(cell)) return Entity::Null;
    return grid->GetCell(cell);
}

}  // namespace

Entity PickCar(Korvan::Ecs::World& world, Vector2 screenPoint) {
    if (const Platform::Camera* camera = Platform::Camera::main()) {
        if (Entity car = DrawnUnder(world, *camera, screenPoint); !car.IsNull()) return car;
        if (Entity car = DrawnNear(world, *camera, screenPoint); !car.IsNull()) return car;
    }
    // Reached when no drawn car was hit or near enough, or when there is no main camera; the
    // result may be Entity::Null.
    return InCellUnder(world, screenPoint);
}

std::optional<Rect> DrawnRect(Entity car, Vector3 worldOffset) {
    const Platform::GameObject* drawn = DrawnObject(car);
    const Platform::Camera* camera = Platform::Camera::main();
    if (drawn == nullptr || camera == nullptr) return std::nullopt;
    return Platform::Picking::ScreenRectOfDrawn(*camera, *drawn, worldOffset, HeldCar::GlowOf(car));
}

std::optional<Vector2> TouchPoint(Korvan::Ecs::World& world, Entity car) {
    const std::optional<Rect> frame = DrawnRect(car);
    if (!frame) return std::nullopt;
    const Vector2 middle = frame->center();
    // The middle can belong to another car that is drawn in front, so it counts only if PickCar
    // gives this car back.
    if (PickCar(world, middle) == car) return middle;
    // Points across the frame, nearest the middle first.
    constexpr int kSteps = 8;
    std::vector<Vector2> points;
    // Lays out 9 by 9 points between 5% and 95% of each side, off the very edge: a frame 100 wide
    // starting at 200 gives x from 205 to 295 in steps of 11.25. The float factor comes first, so
    // i / kSteps is not an integer division.
    for (int i = 0; i <= kSteps; ++i)
        for (int j = 0; j <= kSteps; ++j)
            points.push_back({frame->xMin() + frame->width * (0.05f + 0.9f * i / kSteps),
                              frame->yMin() + frame->height * (0.05f + 0.9f * j / kSteps)});
    // Squared distances sort in the same order as real ones, so no square root is needed.
    std::sort(points.begin(), points.end(), [&](Vector2 a, Vector2 b) {
        return (a - middle).sqrMagnitude() < (b - middle).sqrMagnitude();
    });
    // Each try is a full pick over the cars, so the near-to-far order also ends the search early
    // when the car shows close to its middle.
    for (Vector2 p : points)
        if (PickCar(world, p) == car) return p;
    // Reached when the car has a frame but none of the sampled points picks it, for example when
    // other cars cover it.
    return std::nullopt;
}

}  // namespace Game::CarPicking
