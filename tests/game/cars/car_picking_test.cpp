// Picking cars on the shipped levels as they are drawn: on phone-sized screens, every point of
// a car's drawn shape picks that car (the car in front where two overlap), a touch just beside
// a car still takes it, and empty road away from every car picks nothing. The drawn shapes
// come from the renderer's own projection of each mesh, not from the road cells.
#include "game/cars/car_picking.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/cars/car_comp.h"
#include "game/cars/game_input_system.h"
#include "game/cars/held_car.h"
#include "game/level/level_test_support.h"
#include "korvan/bridge/transform_comp.h"
#include "korvan/input/finger.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/input/screen.h"
#include "platform/math/vector4.h"
#include "support/source_dir.h"

namespace Game::Testing {
namespace {

using Korvan::Ecs::Entity;
using Platform::Vector2;
using Platform::Vector3;

// One drawn shape's outline on screen: the convex hull of its box's projected corners.
using Outline = std::vector<Vector2>;

float Cross(Vector2 o, Vector2 a, Vector2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

Outline Hull(std::vector<Vector2> points) {
    std::sort(points.begin(), points.end(),
              [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    Outline hull(points.size() * 2);
    size_t k = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
        hull[k++] = points[i];
    }
    for (size_t i = points.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && Cross(hull[k - 2], hull[k - 1], points[i - 1]) <= 0) --k;
        hull[k++] = points[i - 1];
    }
    hull.resize(k - 1);
    return hull;
}

// Inside, and at least `inset` pixels from every edge.
bool Inside(const Outline& hull, Vector2 p, float inset) {
    for (size_t i = 0; i < hull.size(); ++i) {
        const Vector2 a = hull[i], b = hull[(i + 1) % hull.size()];
        if (Cross(a, b, p) < inset * (b - a).magnitude()) return false;
    }
    return true;
}

struct DrawnCar {
    Entity entity;
    std::vector<Outline> shapes;
    float depth;  // from the camera to the car
    float xMin, yMin, xMax, yMax;

    bool Covers(Vector2 p, float inset) const {
        return std::any_of(shapes.begin(), shapes.end(),
                           [&](const Outline& s) { return Inside(s, p, inset); });
    }
    float Gap(Vector2 p) const {
        const float dx = std::max({xMin - p.x, 0.0f, p.x - xMax});
        const float dy = std::max({yMin - p.y, 0.0f, p.y - yMax});
        return std::sqrt(dx * dx + dy * dy);
    }
};

struct Case {
    const char* level;
    int width, height;
    float dpi;
    float seconds;  // of play before the touches
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.level << " at " << c.width << "x" << c.height << " after " << c.seconds << " s";
}

std::string Name(const testing::TestParamInfo<Case>& info) {
    std::string level = info.param.level;
    level = level.substr(0, level.find('.'));
    return level + "_" + std::to_string(info.param.width) + "x" +
           std::to_string(info.param.height) + "_at_" +
           std::to_string(static_cast<int>(info.param.seconds * 10)) + "ds";
}

class CarPickingTest : public LevelTest, public testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        const Case& c = GetParam();
        game.backend().SetScreen(c.width, c.height, c.dpi);
        const auto file = TestSupport::SourceDir() / "assets" / "levels" / c.level;
        ASSERT_TRUE(BootLevel(file.string()));
        game.Step(static_cast<int>(c.seconds * 60));
    }

    // Every car as the renderer draws it: each mesh's unit box through its model matrix and the
    // camera's projection, onto the viewport of the whole screen. A held car's glow on the road
    // around it is not the car.
    std::vector<DrawnCar> DrawnCars() {
        const Platform::Camera* camera = Platform::Camera::main();
        const Platform::Matrix4x4 toClip = camera->worldToProjectionMatrix();
        const float w = static_cast<float>(Platform::Screen::width());
        const float h = static_cast<float>(Platform::Screen::height());
        std::vector<DrawnCar> cars;
        world().Q().Include<CarComp>().For<Korvan::Bridge::TransformComp>(
            [&](Entity e, Korvan::Bridge::TransformComp& t) {
                DrawnCar car{
                    e,
                    {},
                    Vector3::Distance(camera->transform()->position(), t.transform->position()),
                    1e9f,
                    1e9f,
                    -1e9f,
                    -1e9f};
                const Platform::MeshRenderer* glow = HeldCar::GlowOf(e);
                for (const Platform::MeshRenderer* mesh :
                     t.transform->gameObject()->GetScriptsInChildren<Platform::MeshRenderer>()) {
                    if (!mesh->isActiveAndEnabled()) continue;
                    if (mesh == glow) continue;
                    for (int copy = 0; copy < mesh->copies(); ++copy) {
                        const Platform::Matrix4x4 m = toClip * mesh->localToWorldMatrix(copy);
                        std::vector<Vector2> corners;
                        for (int i = 0; i < 8; ++i) {
                            const Platform::Vector4 clip =
                                m * Platform::Vector4{i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f,
                                                      i & 4 ? 0.5f : -0.5f, 1};
                            const Vector2 px{(clip.x / clip.w * 0.5f + 0.5f) * w,
                                             (clip.y / clip.w * 0.5f + 0.5f) * h};
                            corners.push_back(px);
                            car.xMin = std::min(car.xMin, px.x);
                            car.yMin = std::min(car.yMin, px.y);
                            car.xMax = std::max(car.xMax, px.x);
                            car.yMax = std::max(car.yMax, px.y);
                        }
                        car.shapes.push_back(Hull(corners));
                    }
                }
                cars.push_back(car);
            });
        return cars;
    }

    static float Margin() {
        return CarPicking::kFingerMarginCm * 0.3937f * Korvan::Input::Finger::DPI();
    }
};

TEST_P(CarPickingTest, EveryPointOfADrawnCarPicksItAndEmptyRoadPicksNothing) {
    const std::vector<DrawnCar> cars = DrawnCars();
    ASSERT_GE(cars.size(), 3u) << "too few cars on the road to mean anything";
    int overlapped = 0;
    for (const DrawnCar& car : cars) {
        SCOPED_TRACE("car " + car.entity.ToString());
        int hits = 0;
        for (int i = 0; i <= 8; ++i) {
            for (int j = 0; j <= 8; ++j) {
                const Vector2 p{car.xMin + (car.xMax - car.xMin) * i / 8.0f,
                                car.yMin + (car.yMax - car.yMin) * j / 8.0f};
                if (!car.Covers(p, 1.0f)) continue;
                // The car in front wins where drawn cars overlap; a point within a pixel of
                // another car's outline could go either way.
                const DrawnCar* front = &car;
                bool onAnEdge = false;
                for (const DrawnCar& other : cars) {
                    const bool inside = other.Covers(p, 1.0f);
                    onAnEdge = onAnEdge || (!inside && other.Covers(p, -1.0f));
                    if (inside && other.depth < front->depth) front = &other;
                }
                if (onAnEdge) continue;
                overlapped += front != &car;
                EXPECT_EQ(CarPicking::PickCar(world(), p), front->entity)
                    << "at " << p.x << ", " << p.y;
                ++hits;
            }
        }
        EXPECT_GT(hits, 20);

        // Just beside the car, with nothing else drawn near: still this car.
        const Vector2 beside{car.xMax + Margin() * 0.5f, (car.yMin + car.yMax) / 2};
        const bool alone = std::none_of(cars.begin(), cars.end(), [&](const DrawnCar& other) {
            return &other != &car && other.Gap(beside) <= Margin() * 1.5f;
        });
        if (alone) {
            EXPECT_EQ(CarPicking::PickCar(world(), beside), car.entity);
        }
    }

    // Road cells well away from every drawn car.
    int empty = 0;
    auto& board = grid();
    for (Platform::Vector2Int cell : board.description().IterateBottomLeftToTopRight()) {
        const Vector3 p =
            Platform::Camera::main()->WorldToScreenPoint(board.GridPosToWorldPos(cell));
        const Vector2 at{p.x, p.y};
        if (std::any_of(cars.begin(), cars.end(),
                        [&](const DrawnCar& c) { return c.Gap(at) <= Margin() * 1.2f; }))
            continue;
        EXPECT_TRUE(CarPicking::PickCar(world(), at).IsNull())
            << "cell " << cell.x << ", " << cell.y;
        ++empty;
    }
    EXPECT_GT(empty, 4);
    RecordProperty("overlapped_points", overlapped);
}

// The tutorial blanks touches away from its stage's car: its own tests touch that car.
using CarTouchTest = CarPickingTest;

TEST_P(CarTouchTest, ARealTouchOnTheTopOfEachCarSelectsIt) {
    // The game's own input reads the finger: near the top of every car's drawn frame (its
    // roof, where the road under the finger belongs to the cell ahead).
    int touched = 0;
    for (const DrawnCar& car : DrawnCars()) {
        if (!car.entity.IsAlive() || car.entity.GetComponent<CarComp>().animationPlaying) continue;
        const Vector2 top{(car.xMin + car.xMax) / 2, car.yMin + (car.yMax - car.yMin) * 0.85f};
        // Only where no car in front is drawn over it.
        if (CarPicking::PickCar(world(), top) != car.entity) continue;
        ++touched;
        game.FingerDown(top);
        game.Step();
        EXPECT_EQ(level().sm->Get<GameInputSystem>().choosenCarEntity, car.entity)
            << car.entity.ToString();
        game.FingerUp();
        game.Step();
    }
    EXPECT_GE(touched, 3);
}

// 540 x 960 (a window at its default size; the screen tells no density) and 1170 x 2532 (a
// phone of 390 x 844 points at 3 pixels a point, 460 dots per inch).
INSTANTIATE_TEST_SUITE_P(ShippedLevels, CarPickingTest,
                         testing::Values(Case{"level_06.json", 540, 960, 0, 3.5f},
                                         Case{"level_06.json", 1170, 2532, 460, 3.5f},
                                         Case{"level_10.json", 540, 960, 0, 4.0f},
                                         Case{"level_10.json", 1170, 2532, 460, 4.0f},
                                         Case{"tutorial_01.json", 540, 960, 0, 0.5f},
                                         Case{"tutorial_01.json", 1170, 2532, 460, 0.5f}),
                         Name);
INSTANTIATE_TEST_SUITE_P(ShippedLevels, CarTouchTest,
                         testing::Values(Case{"level_06.json", 540, 960, 0, 3.5f},
                                         Case{"level_10.json", 1170, 2532, 460, 4.0f}),
                         Name);

}  // namespace
}  // namespace Game::Testing
