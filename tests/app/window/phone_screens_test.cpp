// The game's screens as a phone shows them, at 390 x 844 points at 3 pixels a point (the cars'
// labels also on the phone turned sideways) and at the window's 540 x 960: the pictures stay in
// the build folder (TRAFFIC_SHOTS) to look at, and the cars' speed labels are read back from
// them: each label is drawn inside its own car, and no two labels touch, on the widest roads and
// in the tutorial. The settings panel and the end screens are drawn opaque over a dimmed road.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/run_window.h"
#include "app/window/picture.h"
#include "game/cars/car_comp.h"
#include "game/cars/car_picking.h"
#include "game/level/running_level.h"
#include "korvan/bridge/transform_comp.h"
#include "korvan/ecs/filter.h"
#include "platform/app/startup_hooks.h"
#include "platform/backends/glfw/glfw_window.h"
#include "platform/camera/camera.h"
#include "platform/graphics/render_settings.h"
#include "platform/io/files.h"
#include "platform/math/rect.h"
#include "platform/object/game_object.h"
#include "platform/ui/text_label_3d.h"
#include "support/headless_game.h"
#include "support/source_dir.h"

namespace {

using Platform::Rect;
using Platform::Vector2;
using Platform::Vector3;
using TestSupport::Picture;
using TestSupport::Pixel;

struct Size {
    int width, height;
    const char* name;
};
constexpr Size kPhone{1170, 2532, "390x844@3"};
constexpr Size kWindow{540, 960, "540x960"};
// The phone turned sideways.
constexpr Size kPhoneSideways{2532, 1170, "844x390@3"};

// A label as drawn: the screen box its text can take at most (as wide as its maxWidth allows,
// as tall as its capitals), and the car it rides on.
struct LabelOnScreen {
    Rect box;
    Rect car;
    int carId;
    bool parked;
};

struct Seen {
    std::vector<LabelOnScreen> labels;
};

Rect ScreenBox(const Platform::TextLabel3D& label, const Platform::Camera& camera) {
    const float halfWidth = (label.maxWidth > 0 ? label.maxWidth : label.fontSize * 4) / 2;
    const float halfHeight = label.fontSize / 2;
    const Platform::Matrix4x4& placement = label.transform()->localToWorldMatrix();
    float xMin = 1e9f, yMin = 1e9f, xMax = -1e9f, yMax = -1e9f;
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f}) {
            const Vector3 world = placement.MultiplyPoint3x4(
                {label.offset.x + sx * halfWidth, label.offset.y + sy * halfHeight, 0});
            const Vector3 p = camera.WorldToScreenPoint(world);
            xMin = std::min(xMin, p.x);
            yMin = std::min(yMin, p.y);
            xMax = std::max(xMax, p.x);
            yMax = std::max(yMax, p.y);
        }
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

// Every car's labels where the frame drew them; run in the last script pass of each frame.
class LabelProbe final : public Platform::Script {
public:
    explicit LabelProbe(Seen& seen) : seen_(seen) {}
    int ExecutionOrder() const override { return 2000; }

protected:
    void LateUpdate() override {
        seen_.labels.clear();
        Game::LevelController* level = Game::RunningLevel().get();
        const Platform::Camera* camera = Platform::Camera::main();
        if (level == nullptr || camera == nullptr) return;
        level->world->Q().For<Game::CarComp, Korvan::Bridge::TransformComp>(
            [&](Korvan::Ecs::Entity e, Game::CarComp& car, Korvan::Bridge::TransformComp&) {
                const std::optional<Rect> drawn = Game::CarPicking::DrawnRect(e);
                if (!drawn) return;
                for (const Platform::TextLabel3D* label : {car.text.get(), car.topSpeedText.get()})
                    if (label != nullptr && !label->text.empty() && label->isActiveAndEnabled())
                        seen_.labels.push_back(
                            {ScreenBox(*label, *camera), *drawn, e.id.idx, car.speed == 0});
            });
    }

private:
    Seen& seen_;
};

std::string ShotPath(const std::string& name) {
    const char* folder = std::getenv("TRAFFIC_SHOTS");
    const std::filesystem::path dir = folder ? folder : std::filesystem::temp_directory_path();
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

bool Inside(const Rect& inner, const Rect& outer, float slack) {
    return inner.xMin() >= outer.xMin() - slack && inner.xMax() <= outer.xMax() + slack &&
           inner.yMin() >= outer.yMin() - slack && inner.yMax() <= outer.yMax() + slack;
}

// The labels' ink: white, yellow or pale numbers (not lit, so they keep their colour), also where
// the tutorial's shade darkens them; neither the red nor the blue paint, nor the dark roof.
bool LabelInk(Pixel p) {
    return p.r >= 90 && p.g * 4 >= p.r * 3 && p.b <= p.r + 5;
}

int InkIn(const Picture& shot, const Rect& box) {
    int ink = 0;
    for (float y = box.yMin(); y <= box.yMax(); y += 1)
        for (float x = box.xMin(); x <= box.xMax(); x += 1) ink += LabelInk(shot.At(x, y)) ? 1 : 0;
    return ink;
}

struct Screen {
    const char* level;
    long frames;
    // A script of assets/levels played before the picture; none when empty.
    const char* script = "";
};

class PhoneScreensTest : public TestSupport::GameTest,
                         public testing::WithParamInterface<std::tuple<Screen, Size>> {
protected:
    void SetUp() override {
        std::string whyNot;
        if (!Platform::GlfwWindow::Initialize(&whyNot)) GTEST_SKIP() << "no display: " << whyNot;
        Platform::RenderSettings::Reset();
        const Size size = std::get<1>(GetParam());
        options.dataDir = game.dataDir().string();
        options.screenGiven = true;
        options.screenWidth = size.width;
        options.screenHeight = size.height;
        options.seed = 1;
    }

    App::Options options;
};

TEST_P(PhoneScreensTest, EveryCarShowsItsSpeedInsideItselfAndNoLabelsTouch) {
    const auto& [screen, size] = GetParam();
    Seen seen;
    Platform::StartupHooks::AfterFirstSceneLoad(
        1000, [&seen] { Platform::GameObject::Create("Probe")->AddScript<LabelProbe>(seen); });
    const std::string level = screen.level;
    options.level = (TestSupport::SourceDir() / "assets" / "levels" / (level + ".json")).string();
    options.screenshot = ShotPath(level + "_" + size.name + ".png");
    options.frames = screen.frames;
    if (*screen.script)
        options.script = (TestSupport::SourceDir() / "assets" / "levels" / screen.script).string();
    ASSERT_EQ(App::RunScreenshot(options), 0);
    Picture shot(*options.screenshot);
    ASSERT_TRUE(shot.loaded());

    ASSERT_GE(seen.labels.size(), 4u) << "too few cars on the road to mean anything";
    for (std::size_t i = 0; i < seen.labels.size(); ++i) {
        const LabelOnScreen& a = seen.labels[i];
        SCOPED_TRACE("car " + std::to_string(a.carId));
        EXPECT_TRUE(Inside(a.box, a.car, 1.0f))
            << "label " << a.box.xMin() << ".." << a.box.xMax() << " x " << a.box.yMin() << ".."
            << a.box.yMax() << " leaves its car " << a.car.xMin() << ".." << a.car.xMax() << " x "
            << a.car.yMin() << ".." << a.car.yMax();
        // Drawn, and not hidden behind anything.
        EXPECT_GE(InkIn(shot, a.box), 4);
        for (std::size_t j = i + 1; j < seen.labels.size(); ++j)
            EXPECT_FALSE(a.box.Overlaps(seen.labels[j].box))
                << "with the label of car " << seen.labels[j].carId;
    }
    // A car's main number is big enough to read: capitals of at least 6 points on the phone
    // (18 pixels), 4 on the window's smaller screen, on the nearest car.
    float tallest = 0;
    for (const LabelOnScreen& l : seen.labels) tallest = std::max(tallest, l.box.height);
    EXPECT_GE(tallest, size.width > 1000 ? 18.0f : 8.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Roads, PhoneScreensTest,
    testing::Combine(testing::Values(Screen{"level_10", 240}, Screen{"level_16", 300},
                                     Screen{"level_20", 300},
                                     // Past both swipes: the tutorial's shade is gone.
                                     Screen{"tutorial_01", 270, "tutorial_01.script"}),
                     testing::Values(kPhone, kWindow, kPhoneSideways)),
    [](const testing::TestParamInfo<std::tuple<Screen, Size>>& info) {
        const Size size = std::get<1>(info.param);
        return std::string(std::get<0>(info.param).level) + "_" + std::to_string(size.width) + "x" +
               std::to_string(size.height);
    });

class PanelScreensTest : public TestSupport::GameTest, public testing::WithParamInterface<Size> {
protected:
    void SetUp() override {
        std::string whyNot;
        if (!Platform::GlfwWindow::Initialize(&whyNot)) GTEST_SKIP() << "no display: " << whyNot;
        Platform::RenderSettings::Reset();
        options.dataDir = game.dataDir().string();
        options.screenGiven = true;
        options.screenWidth = GetParam().width;
        options.screenHeight = GetParam().height;
        options.seed = 1;
        options.level = (TestSupport::SourceDir() / "assets" / "levels" / "level_10.json").string();
    }
    // Plays the script's lines and draws frame `frames`.
    std::string Shoot(const std::string& name, const std::string& script, long frames) {
        const std::filesystem::path file = game.dataDir() / (name + ".txt");
        EXPECT_TRUE(Platform::Files::WriteAllTextAtomic(file, script));
        options.script = file.string();
        options.screenshot = ShotPath(name + "_" + GetParam().name + ".png");
        options.frames = frames;
        EXPECT_EQ(App::RunScreenshot(options), 0);
        return *options.screenshot;
    }
    float W() const { return static_cast<float>(GetParam().width); }
    float H() const { return static_cast<float>(GetParam().height); }

    App::Options options;
};

int Brightness(Pixel p) {
    return (p.r + p.g + p.b) / 3;
}

TEST_P(PanelScreensTest, TheSettingsPanelIsOpaqueOverADimmedRoad) {
    const std::string plain = Shoot("road", "", 60);
    // The Settings button, top right.
    const std::string open =
        Shoot("settings",
              "at 0.5 tap " + std::to_string(W() * 0.85f) + " " + std::to_string(H() * 0.95f), 60);
    Picture before(plain), after(open);
    ASSERT_TRUE(before.loaded() && after.loaded());
    // The road below the panel is dimmed to well under half its brightness.
    const Pixel road = before.At(W() * 0.5f, H() * 0.1f), dimmed = after.At(W() * 0.5f, H() * 0.1f);
    EXPECT_LT(Brightness(dimmed) * 2, Brightness(road));
    // The panel's own colour at its foot, nothing of the road through it.
    const Pixel panel = after.At(W() * 0.5f, H() * 0.31f);
    EXPECT_NEAR(panel.r, 0.13f * 255, 4);
    EXPECT_NEAR(panel.g, 0.15f * 255, 4);
    EXPECT_NEAR(panel.b, 0.21f * 255, 4);
}

TEST_P(PanelScreensTest, TheEndScreensSpringInOpaqueWithTheirButton) {
    options.dev = true;
    struct End {
        const char* name;
        const char* key;
        bool green;
    };
    for (const End& end : {End{"end_complete", "C", true}, End{"end_failed", "F", false}}) {
        SCOPED_TRACE(end.name);
        // Decided at 0.5 s, shown half a second later, settled 0.4 s after that.
        Picture shot(Shoot(end.name, std::string("at 0.5 key ") + end.key, 96));
        ASSERT_TRUE(shot.loaded());
        const Pixel button = shot.At(W() * 0.5f, H() * 0.383f);
        if (end.green) {
            EXPECT_GT(button.g, button.r + 60);
        } else {
            EXPECT_GT(button.r, button.g + 60);
        }
        const Pixel panel = shot.At(W() * 0.5f, H() * 0.305f);
        EXPECT_NEAR(panel.b, 0.21f * 255, 4);
        EXPECT_LT(Brightness(shot.At(W() * 0.5f, H() * 0.1f)), 40);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, PanelScreensTest, testing::Values(kPhone, kWindow),
                         [](const testing::TestParamInfo<Size>& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
