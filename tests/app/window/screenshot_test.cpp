// Pictures of real scenes through the desktop renderer, offscreen under a (virtual) display:
// shapes land where the camera says they are, in their colours, lit; labels are drawn; a level
// shows its road and its cars. The PNGs stay in the build folder (TRAFFIC_SHOTS) to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/run_window.h"
#include "app/window/picture.h"
#include "game/cars/car_comp.h"
#include "game/level/level_controller.h"
#include "game/level/running_level.h"
#include "korvan/bridge/transform_comp.h"
#include "korvan/ecs/filter.h"
#include "korvan/grid/grid_comp.h"
#include "korvan/lifetime/destroy_later_comp.h"
#include "platform/app/startup_hooks.h"
#include "platform/backends/glfw/glfw_window.h"
#include "platform/camera/camera.h"
#include "platform/graphics/light.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/render_settings.h"
#include "platform/object/game_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/text.h"
#include "platform/ui/text_label_3d.h"
#include "support/headless_game.h"

namespace {

using Platform::Color;
using Platform::GameObject;
using Platform::MeshRenderer;
using Platform::Primitive;
using Platform::Quaternion;
using Platform::Vector3;
using TestSupport::Picture;
using TestSupport::Pixel;

bool Greyish(Pixel p) {
    return std::abs(p.r - p.g) < 12 && std::abs(p.g - p.b) < 12;
}
bool Saturated(Pixel p) {
    return std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b}) > 60;
}

// Where things were on the screen in the last frame the probe saw (the frame drawn).
struct Seen {
    std::vector<Vector3> points;
};

class ScreenProbe final : public Platform::Script {
public:
    ScreenProbe(Seen& seen, std::function<std::vector<Vector3>()> worldPoints)
        : seen_(seen), worldPoints_(std::move(worldPoints)) {}

protected:
    void LateUpdate() override {
        seen_.points.clear();
        for (const Vector3& p : worldPoints_())
            seen_.points.push_back(Platform::Camera::main()->WorldToScreenPoint(p));
    }

private:
    Seen& seen_;
    std::function<std::vector<Vector3>()> worldPoints_;
};

// A probe of the running level: where the points `collect` picks from its world are on screen.
void ProbeLevel(Seen& seen,
                std::function<void(Korvan::Ecs::World&, std::vector<Vector3>&)> collect) {
    Platform::StartupHooks::AfterFirstSceneLoad(1000, [&seen, collect] {
        GameObject::Create("Probe")->AddScript<ScreenProbe>(seen, [collect] {
            std::vector<Vector3> points;
            Game::LevelController* level = Game::RunningLevel().get();
            if (level != nullptr && level->world) collect(*level->world, points);
            return points;
        });
    });
}

std::string ShotPath(const std::string& name) {
    const char* folder = std::getenv("TRAFFIC_SHOTS");
    const std::filesystem::path dir = folder ? folder : std::filesystem::temp_directory_path();
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

class ScreenshotTest : public TestSupport::GameTest {
protected:
    void SetUp() override {
        std::string whyNot;
        if (!Platform::GlfwWindow::Initialize(&whyNot)) GTEST_SKIP() << "no display: " << whyNot;
        Platform::RenderSettings::Reset();
        options.dataDir = game.dataDir().string();
        options.screenGiven = true;
        options.screenWidth = 540;
        options.screenHeight = 960;
    }

    App::Options options;
};

constexpr Color kRed{0.9f, 0.1f, 0.1f};
constexpr Color kBlue{0.1f, 0.2f, 0.9f};

TEST_F(ScreenshotTest, ShapesAppearWhereTheCameraSeesThemInTheirColours) {
    Seen seen;
    Platform::SceneManager::RegisterScene("Tests/Shapes", [&seen](const std::string&) {
        GameObject* camera = GameObject::Create("Main Camera");
        camera->SetTag(Platform::Camera::kMainCameraTag);
        camera->transform()->SetPositionAndRotation({0, 8, -10}, Quaternion::Euler(40, 0, 0));
        camera->AddScript<Platform::Camera>();
        GameObject* sun = GameObject::Create("Sun");
        sun->transform()->SetRotation(Quaternion::Euler(50, -30, 0));
        sun->AddScript<Platform::Light>();

        GameObject* ground = GameObject::Create("Ground");
        ground->AddScript<MeshRenderer>(Primitive::Plane, Color::grey(), Vector3::zero(),
                                        Vector3{12, 1, 12});
        GameObject* red = GameObject::Create("Red");
        red->transform()->SetPosition({-2.5f, 0.75f, 0});
        red->AddScript<MeshRenderer>(Primitive::Box, kRed, Vector3::zero(), Vector3::one() * 1.5f);
        // The blue box is the renderer's offset from an object at the origin.
        GameObject* blue = GameObject::Create("Blue");
        blue->AddScript<MeshRenderer>(Primitive::Box, kBlue, Vector3{2.5f, 0.75f, 0},
                                      Vector3::one() * 1.5f);
        GameObject* label = GameObject::Create("Label");
        label->transform()->SetPositionAndRotation({0, 0.05f, -4}, Quaternion::Euler(90, 0, 0));
        auto* text = label->AddScript<Platform::TextLabel3D>();
        text->text = "88";
        text->fontSize = 1.2f;
        text->color = Color::white();

        GameObject::Create("Probe")->AddScript<ScreenProbe>(seen, [] {
            return std::vector<Vector3>{
                {-2.5f, 0.75f, 0}, {2.5f, 0.75f, 0}, {0, 0, 3}, {0, 0.05f, -4}};
        });
    });
    options.screenshot = ShotPath("shapes.png");
    options.frames = 3;
    ASSERT_EQ(App::RunScreenshot(options, "Tests/Shapes"), 0);

    Picture shot(*options.screenshot);
    ASSERT_TRUE(shot.loaded());
    ASSERT_EQ(shot.width(), 540);
    ASSERT_EQ(shot.height(), 960);
    ASSERT_EQ(seen.points.size(), 4u);
    const Vector3 red = seen.points[0], blue = seen.points[1], ground = seen.points[2],
                  label = seen.points[3];
    // The red box stands left of the blue one, both on the lower half of a screen looking down.
    EXPECT_LT(red.x, 270);
    EXPECT_GT(blue.x, 270);

    const Pixel r = shot.At(red.x, red.y), b = shot.At(blue.x, blue.y),
                g = shot.At(ground.x, ground.y);
    EXPECT_GT(r.r, 2 * r.g) << r.r << " " << r.g << " " << r.b;
    EXPECT_GT(r.r, 2 * r.b);
    EXPECT_GT(b.b, 2 * b.r) << b.r << " " << b.g << " " << b.b;
    EXPECT_GT(b.b, b.g);
    EXPECT_TRUE(Greyish(g)) << g.r << " " << g.g << " " << g.b;
    EXPECT_GT(g.r, 40);
    EXPECT_LT(g.r, 220);
    // Lit, not flat: the box's sides differ from its top.
    const Pixel redTop = shot.At(red.x, red.y + 25), redFront = shot.At(red.x, red.y - 20);
    EXPECT_NE(redTop.r, redFront.r);
    // Above the far edge of the ground: the background colour.
    const Color sky = Platform::RenderSettings::backgroundColor();
    const Pixel top = shot.At(270, 955);
    EXPECT_NEAR(top.r, sky.r * 255, 2);
    EXPECT_NEAR(top.g, sky.g * 255, 2);
    EXPECT_NEAR(top.b, sky.b * 255, 2);
    // The label's white digits over the grey ground.
    EXPECT_GT(shot.Count(label.x, label.y, 20, [](Pixel p) { return Greyish(p) && p.r > 230; }),
              20);
}

// A widget of w x h pixels whose lower-left corner is at (x, y) on an unscaled canvas.
GameObject* Widget(Platform::Canvas* canvas, const char* name, float x, float y, float w, float h) {
    GameObject* go = GameObject::CreateUI(name, canvas->transform());
    Platform::RectTransform* rect = go->rectTransform();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0, 0});
    rect->SetSizeDelta({w, h});
    rect->SetAnchoredPosition({x, y});
    return go;
}

Platform::Canvas* MakeCanvas(const char* name, int sortingOrder) {
    auto* canvas = GameObject::CreateUI(name)->AddScript<Platform::Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    return canvas;
}

TEST_F(ScreenshotTest, CanvasWidgetsDrawInSortingOrderWithTheirShapesFillsTintsAndTexts) {
    Platform::SceneManager::RegisterScene("Tests/Widgets", [](const std::string&) {
        // Built on top first: sorting order, not creation order, puts it above.
        Platform::Canvas* top = MakeCanvas("Top", 1);
        Platform::Canvas* bottom = MakeCanvas("Bottom", 0);
        Widget(bottom, "Under", 40, 700, 200, 200)->AddScript<Platform::Image>()->color = kRed;
        Widget(top, "Over", 140, 700, 200, 200)->AddScript<Platform::Image>()->color = kBlue;

        auto* bar = Widget(bottom, "Bar", 40, 500, 400, 60)->AddScript<Platform::Image>();
        bar->color = kRed;
        bar->type = Platform::Image::Type::Filled;
        bar->SetFillAmount(0.25f);

        Widget(bottom, "Dot", 40, 300, 160, 160)->AddScript<Platform::Image>()->sprite = "circle";

        GameObject* off = Widget(bottom, "Off", 300, 300, 160, 160);
        off->AddScript<Platform::Image>();
        off->AddScript<Platform::Button>()->SetInteractable(false);

        auto* caption = Widget(bottom, "Caption", 40, 60, 460, 160)->AddScript<Platform::Text>();
        caption->text = "LEVEL 12";
        caption->fontSize = 90;
    });
    options.screenshot = ShotPath("widgets.png");
    ASSERT_EQ(App::RunScreenshot(options, "Tests/Widgets"), 0);

    Picture shot(*options.screenshot);
    ASSERT_TRUE(shot.loaded());
    const Color sky = Platform::RenderSettings::backgroundColor();
    auto isBackground = [&](Pixel p) {
        return std::abs(p.r - sky.r * 255) < 3 && std::abs(p.b - sky.b * 255) < 3;
    };
    auto isRed = [](Pixel p) { return p.r > 200 && p.g < 60 && p.b < 60; };
    auto isWhite = [](Pixel p) { return p.r > 240 && p.g > 240 && p.b > 240; };

    EXPECT_TRUE(isRed(shot.At(90, 800)));          // only the lower canvas there
    EXPECT_GT(shot.At(190, 800).b, 200);           // both: the upper canvas wins
    EXPECT_TRUE(isRed(shot.At(60, 530)));          // inside the first quarter of the bar
    EXPECT_TRUE(isBackground(shot.At(300, 530)));  // past it
    EXPECT_TRUE(isWhite(shot.At(120, 380)));       // the circle's middle
    EXPECT_TRUE(isBackground(shot.At(45, 305)));   // its rectangle's corner
    // Not interactable: the white image is drawn half see-through and greyed.
    const Pixel greyed = shot.At(380, 380);
    EXPECT_FALSE(isWhite(greyed));
    EXPECT_FALSE(isBackground(greyed));
    EXPECT_GT(shot.Count(270, 140, 60, isWhite), 300);  // the caption's letters
    EXPECT_EQ(shot.Count(270, 250, 8, isWhite), 0);     // nothing above its rectangle
}

TEST_F(ScreenshotTest, AMaskedViewportClipsWhatItsContentDrawsOutsideIt) {
    Platform::SceneManager::RegisterScene("Tests/Mask", [](const std::string&) {
        Platform::Canvas* canvas = MakeCanvas("Canvas", 0);
        GameObject* viewport = Widget(canvas, "Viewport", 100, 400, 340, 200);
        viewport->AddScript<Platform::RectMask>();
        // Content reaching past the viewport on every side, as a scrolled list's rows do.
        GameObject* rows = GameObject::CreateUI("Rows", viewport->transform());
        Platform::RectTransform* rect = rows->rectTransform();
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetPivot({0, 0});
        rect->SetSizeDelta({540, 500});
        rect->SetAnchoredPosition({-100, -150});
        rows->AddScript<Platform::Image>()->color = kRed;
        // Drawn after the masked rows, outside the mask: not clipped.
        Widget(canvas, "After", 20, 100, 100, 100)->AddScript<Platform::Image>()->color = kBlue;
    });
    options.screenshot = ShotPath("mask.png");
    ASSERT_EQ(App::RunScreenshot(options, "Tests/Mask"), 0);

    Picture shot(*options.screenshot);
    ASSERT_TRUE(shot.loaded());
    auto isRed = [](Pixel p) { return p.r > 200 && p.g < 60 && p.b < 60; };
    EXPECT_TRUE(isRed(shot.At(270, 500)));   // inside the viewport
    EXPECT_TRUE(isRed(shot.At(105, 405)));   // at its corner
    EXPECT_FALSE(isRed(shot.At(95, 500)));   // left of it
    EXPECT_FALSE(isRed(shot.At(270, 395)));  // below it
    EXPECT_FALSE(isRed(shot.At(270, 610)));  // above it
    EXPECT_FALSE(isRed(shot.At(445, 500)));  // right of it
    EXPECT_GT(shot.At(70, 150).b, 200);      // the later widget, outside any mask
}

TEST_F(ScreenshotTest, ALevelShowsItsRoadAndItsCars) {
    Seen seen;
    Platform::StartupHooks::AfterFirstSceneLoad(1000, [&seen] {
        GameObject::Create("Probe")->AddScript<ScreenProbe>(seen, [] {
            // On the road between two lanes near the camera, then every car.
            std::vector<Vector3> points{{1, 0, -12}};
            Game::LevelController* level = Game::RunningLevel().get();
            if (level == nullptr) return points;
            level->world->Q().For<Game::CarComp, Korvan::Bridge::TransformComp>(
                [&](Game::CarComp&, Korvan::Bridge::TransformComp& t) {
                    if (t.transform) points.push_back(t.transform->position());
                });
            return points;
        });
    });
    options.level = std::string(std::getenv("TRAFFIC_ASSETS")) + "/levels/level_01.json";
    options.screenshot = ShotPath("level_01.png");
    options.frames = 2;
    ASSERT_EQ(App::RunScreenshot(options), 0);

    Picture shot(*options.screenshot);
    ASSERT_TRUE(shot.loaded());
    ASSERT_GE(seen.points.size(), 3u) << "the level has two cars";
    const Vector3 road = seen.points[0];
    const Pixel asphalt = shot.At(road.x, road.y);
    EXPECT_TRUE(Greyish(asphalt)) << asphalt.r << " " << asphalt.g << " " << asphalt.b;
    EXPECT_LT(asphalt.r, 160);
    EXPECT_EQ(shot.Count(road.x, road.y, 6, Saturated), 0);
    for (std::size_t i = 1; i < seen.points.size(); ++i) {
        const Vector3 car = seen.points[i];
        EXPECT_GT(shot.Count(car.x, car.y, 28, Saturated), 40)
            << "no car colours around (" << car.x << ", " << car.y << ")";
    }
}

// On a tall phone the board ends well below the top of the screen: the road's end row carries a
// chequered line across the whole asphalt, its far side on the board's edge, and past it the lane
// dashes are gone.
TEST_F(ScreenshotTest, AFinishLineCrossesTheRoadAtTheBoardsFarEdge) {
    constexpr float kSquare = 0.5f;  // a quarter of a lane
    Seen seen;
    int across = 0;
    ProbeLevel(seen, [&across](Korvan::Ecs::World& world, std::vector<Vector3>& points) {
        world.Q().For<Korvan::Grid::GridComp>([&](Korvan::Grid::GridComp& grid) {
            const Korvan::Grid::GridDescription& board = grid.description();
            const float road = board.Size().x + board.cellSize.x;
            const float top = board.Size().y * 0.5f;
            across = static_cast<int>(road / kSquare + 0.5f);
            // The middle row of squares, edge to edge of the asphalt.
            for (int i = 0; i < across; ++i)
                points.push_back({-0.5f * road + (i + 0.5f) * kSquare, 0, top - 1.5f * kSquare});
            const float lane = board.cellSize.x * 0.5f - 0.5f * board.Size().x;  // a lane's middle
            const float divider = lane + board.cellSize.x * 0.5f;
            points.push_back({lane, 0, top + 0.25f});                // just past the line
            points.push_back({lane, 0, top - 3 * kSquare - 0.25f});  // just before it
            for (float z = top + 3.5f; z < top + 9; z += 0.5f)       // a divider further on
                points.push_back({divider, 0, z});
        });
    });
    options.level = std::string(std::getenv("TRAFFIC_ASSETS")) + "/levels/level_10.json";
    options.screenWidth = 390;
    options.screenHeight = 844;
    options.screenshot = ShotPath("finish_line.png");
    options.frames = 2;
    ASSERT_EQ(App::RunScreenshot(options), 0);

    Picture shot(*options.screenshot);
    ASSERT_TRUE(shot.loaded());
    ASSERT_EQ(across, 24) << "five lines and half a lane of asphalt each side";
    ASSERT_EQ(seen.points.size(), static_cast<std::size_t>(across) + 2 + 11);
    auto white = [](Pixel p) { return Greyish(p) && p.r > 190; };
    auto black = [](Pixel p) { return Greyish(p) && p.r < 35; };
    auto asphalt = [](Pixel p) { return Greyish(p) && p.r > 40 && p.r < 110; };
    for (int i = 0; i < across; ++i) {
        const Pixel p = shot.At(seen.points[i].x, seen.points[i].y);
        EXPECT_TRUE(i % 2 == 1 ? white(p) : black(p))
            << "square " << i << ": " << p.r << " " << p.g << " " << p.b;
    }
    // The line is well inside the screen, below the HUD: the board's end, not the road's.
    EXPECT_LT(seen.points[0].y, 0.8f * 844);
    const Vector3 past = seen.points[across], before = seen.points[across + 1];
    EXPECT_TRUE(asphalt(shot.At(past.x, past.y)));
    EXPECT_TRUE(asphalt(shot.At(before.x, before.y)));
    for (std::size_t i = across + 2; i < seen.points.size(); ++i) {
        const Pixel p = shot.At(seen.points[i].x, seen.points[i].y);
        EXPECT_TRUE(asphalt(p)) << "paint past the line at " << i << ": " << p.r;
    }
}

TEST_F(ScreenshotTest, AScriptedSwipeShowsTheCarSwervingWithGrassBesideTheRoad) {
    Seen seen;
    ProbeLevel(seen, [](Korvan::Ecs::World& world, std::vector<Vector3>& points) {
        world.Q().For<Game::CarComp, Korvan::Bridge::TransformComp>(
            [&](Game::CarComp& car, Korvan::Bridge::TransformComp& t) {
                if (car.animationPlaying && t.transform) points.push_back(t.transform->position());
            });
    });
    const std::string fixtures = std::string(std::getenv("TRAFFIC_ASSETS")) + "/../tests/fixtures";
    options.level = fixtures + "/levels/cli_swipe.json";
    options.script = fixtures + "/cli_swipe_script.txt";
    options.seed = 1;
    options.screenshot = ShotPath("level_swipe.png");
    options.frames = 372;  // the swerve is under way
    ASSERT_EQ(App::RunScreenshot(options), 0);

    Picture shot(*options.screenshot);
    ASSERT_TRUE(shot.loaded());
    ASSERT_EQ(seen.points.size(), 1u) << "one car is swerving";
    EXPECT_GT(shot.Count(seen.points[0].x, seen.points[0].y, 28, Saturated), 40);
    // The left edge, half-way up: grass.
    const Pixel side = shot.At(10, 480);
    EXPECT_GT(side.g, side.r + 30);
    EXPECT_GT(side.g, side.b + 30);
}

}  // namespace

namespace {

// Yellow to orange, as sparks are: nothing else on the road is.
bool Sparky(Pixel p) {
    return p.r > 200 && p.g > 110 && p.r > p.b + 80;
}

TEST_F(ScreenshotTest, ABumpThrowsSparksWhereTheCarsMeet) {
    Seen seen;
    ProbeLevel(seen, [](Korvan::Ecs::World& world, std::vector<Vector3>& points) {
        world.Q().For<Korvan::Misc::DestroyLaterComp, Korvan::Bridge::TransformComp>(
            [&](Korvan::Misc::DestroyLaterComp&, Korvan::Bridge::TransformComp& t) {
                if (t.transform) points.push_back(t.transform->position());
            });
    });
    const std::string fixtures = std::string(std::getenv("TRAFFIC_ASSETS")) + "/../tests/fixtures";
    options.level = fixtures + "/levels/sound_swipe_and_bump.json";
    options.script = fixtures + "/sound_swipe_and_bump_script.txt";
    options.screenshot = ShotPath("bump_sparks.png");
    options.frames = 200;  // the bump ordered at 3 s meets its neighbour 0.2 s later
    ASSERT_EQ(App::RunScreenshot(options), 0);

    Picture shot(*options.screenshot);
    ASSERT_TRUE(shot.loaded());
    ASSERT_EQ(seen.points.size(), 1u) << "one hit effect";
    const Vector3 hit = seen.points[0];

    // The same place just before the swipe: what is warm there without sparks (labels, lights).
    TestSupport::HeadlessGame fresh;  // a new process, as it were
    options.screenshot = ShotPath("bump_before.png");
    options.frames = 175;
    ASSERT_EQ(App::RunScreenshot(options), 0);
    Picture before(*options.screenshot);
    ASSERT_TRUE(before.loaded());
    EXPECT_GT(shot.Count(hit.x, hit.y, 30, Sparky), before.Count(hit.x, hit.y, 30, Sparky) + 25)
        << "no sparks around (" << hit.x << ", " << hit.y << ")";
}

TEST_F(ScreenshotTest, TheCompletionScreenRainsConfetti) {
    const std::string fixtures = std::string(std::getenv("TRAFFIC_ASSETS")) + "/../tests/fixtures";
    // Two parked cars and nothing to do: complete at once, the screen half a second later.
    options.level = fixtures + "/levels/lb_swerve_and_bump.json";
    options.screenshot = ShotPath("completion_confetti.png");
    options.frames = 100;
    ASSERT_EQ(App::RunScreenshot(options), 0);
    Picture shot(*options.screenshot);
    ASSERT_TRUE(shot.loaded());
    // Over the shaded road in the upper third, where only confetti has colour.
    int coloured = 0;
    for (int y = 660; y < 900; y += 4)
        for (int x = 200; x < 340; x += 4) coloured += Saturated(shot.At(x, y)) ? 1 : 0;
    EXPECT_GT(coloured, 150);
}

}  // namespace
