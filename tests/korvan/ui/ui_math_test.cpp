// Canvas scale for a reference resolution, full-screen page sizes, conversions on an overlay,
// and the curved flights' control points.
#include "korvan/ui/ui_math.h"

#include <gtest/gtest.h>

#include "korvan/tween/tween_runner.h"
#include "korvan/ui/ui_curved_movement_interpolation.h"
#include "korvan/ui/ui_move_curved.h"
#include "platform/input/screen.h"
#include "platform/object/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "support/headless_game.h"

namespace Korvan::UI {
namespace {

using Platform::CanvasScaler;
using Platform::GameObject;
using Platform::Vector2;

// Checks the UI math helpers and curved flights against hand-worked values on a 1080 x 1920
// headless display. SetUp makes a canvas whose scaler follows the screen size. The tests then
// change the scaler's settings and read the scale back, carry one screen point through the
// conversions by different routes, or start curved tweens and inspect the interpolation behind
// them. The expected numbers depend on the display size and on the scaler settings each test
// leaves in place.
class UIMathTest : public TestSupport::GameTest {
protected:
    void SetUp() override {
        game.Boot([this] {
            canvas = GameObject::CreateUI("Canvas")->AddScript<Platform::Canvas>();
            scaler = canvas->gameObject()->AddScript<CanvasScaler>();
            scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
        });
    }
    Platform::Canvas* canvas = nullptr;
    CanvasScaler* scaler = nullptr;
};

TEST_F(UIMathTest, ScaleFactorFollowsTheMatchMode) {
    using Mode = CanvasScaler::ScreenMatchMode;
    // For the 540 x 1920 reference the width ratio is 1080 / 540 = 2 and the height ratio 1920 /
    // 1920 = 1. Match 0 takes the width, match 1 the height, and 0.5 their geometric mean, sqrt(2
    // * 1) = 1.41421. Expand takes the smaller ratio, Shrink the larger.
    struct Case {
        Vector2 reference;
        Mode mode;
        float match;
        float scale;
    };
    // The headless display is 1080 x 1920.
    const Case cases[] = {
        {{1080, 1920}, Mode::MatchWidthOrHeight, 0, 1},
        {{1080, 1920}, Mode::MatchWidthOrHeight, 1, 1},
        {{1080, 1920}, Mode::Expand, 0, 1},
        {{1080, 1920}, Mode::Shrink, 0, 1},
        {{540, 1920}, Mode::MatchWidthOrHeight, 0, 2},
        {{540, 1920}, Mode::MatchWidthOrHeight, 0.5f, 1.41421356f},
        {{540, 1920}, Mode::MatchWidthOrHeight, 7, 1},  // held to 1
        {{540, 1920}, Mode::Expand, 0, 1},
        {{540, 1920}, Mode::Shrink, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.reference.x << " mode " << static_cast<int>(c.mode)
                                        << " match " << c.match);
        scaler->referenceResolution = c.reference;
        scaler->screenMatchMode = c.mode;
        scaler->matchWidthOrHeight = c.match;
        EXPECT_NEAR(UIMath::CalculateScaleFactor(*canvas, scaler), c.scale, 1e-5f);
    }
    // The loop leaves the scaler in Shrink, but here both ratios are 2, so the mode makes no
    // difference: 1080 / 2 by 1920 / 2 is 540 x 960.
    scaler->referenceResolution = {540, 960};
    EXPECT_EQ(UIMath::CalculateFullScreenPageDeltaSize(*canvas), Vector2(540, 960))
        << "the canvas's own scaler";
    scaler->referenceResolution = {0, 0};
    EXPECT_EQ(UIMath::CalculateFullScreenPageDeltaSize(*canvas), Vector2(1080, 1920))
        << "no usable scale: the screen's size";
}

TEST_F(UIMathTest, OverlayConversionsRoundTrip) {
    GameObject* box = GameObject::CreateUI("Box", canvas->transform());
    box->rectTransform()->SetAnchoredPosition({100, 50});
    // With a scale of 1080 / 800 = 1.35 and the box offset from the canvas centre (540, 960),
    // local x is 160 / 1.35 - 100, about 18.5, and local y is 140 / 1.35 - 50, about 53.7.
    const Vector2 screen{700, 1100};
    const Vector2 local = UIMath::ScreenToRectLocal(*canvas, *box->rectTransform(), screen);
    // The canvas is 1080 / 800 pixels per unit by the scaler's default reference.
    const float scale = canvas->scaleFactor();
    EXPECT_NEAR(local.x, (700 - 540) / scale - 100, 1e-3f) << "from the box's pivot";
    EXPECT_NEAR(local.y, (1100 - 960) / scale - 50, 1e-3f);
    const Vector2 world = UIMath::ScreenToRectWorld(*canvas, *box->rectTransform(), screen).xy();
    // Two routes must meet: screen to local to world, and screen straight to world.
    EXPECT_NEAR(UIMath::RectLocalToRectWorld(*box->rectTransform(), local).x, world.x, 1e-3f);
    EXPECT_NEAR(UIMath::RectLocalToRectWorld(*box->rectTransform(), local).y, world.y, 1e-3f);
    EXPECT_EQ(UIMath::RectWorldToScreen(*canvas, UIMath::ScreenToCanvasWorld(*canvas, screen)),
              screen);
    const Vector2 back = UIMath::RectWorldToRectLocal(*box->rectTransform(), world);
    EXPECT_NEAR(back.x, local.x, 1e-3f);
    EXPECT_NEAR(back.y, local.y, 1e-3f);
    EXPECT_EQ(UIMath::TopRightScreen(), Vector2(static_cast<float>(Platform::Screen::width()),
                                                static_cast<float>(Platform::Screen::height())));
}

TEST_F(UIMathTest, CurvedFlightsStartAndEndOnTheirPointsAndBowInsideTheContainer) {
    GameObject* coin = GameObject::CreateUI("Coin", canvas->transform());
    GameObject* area = GameObject::CreateUI("Area", canvas->transform());
    area->rectTransform()->SetSizeDelta({600, 800});
    const auto corners = area->rectTransform()->GetWorldCorners();
    // Corner 0 serves as the lower bound and corner 2 as the upper one, so the flight runs between
    // points 100 in from opposite corners.
    const Vector2 from = corners[0].xy() + Vector2{100, 100};
    const Vector2 to = corners[2].xy() - Vector2{100, 100};
    // Repeated so that the bounds are checked on twenty separately built curves, not on one.
    for (int i = 0; i < 20; ++i) {
        // A fresh runner each time means index 0 is the tween just started.
        Tween::TweenRunner runner(coin->transform(), false);
        UICurvedMovementExtensions::UIMoveCurved(runner, 1, *area->rectTransform(), from, to);
        auto* curve = dynamic_cast<UICurvedMovementInterpolation*>(
            runner.runningTweens[0].tween->interpolations[0]);
        ASSERT_NE(curve, nullptr);
        for (Vector2 mid : {curve->midPosRectWorld1, curve->midPosRectWorld2}) {
            EXPECT_GE(mid.x, corners[0].x);
            EXPECT_LE(mid.x, corners[2].x);
            EXPECT_GE(mid.y, corners[0].y);
            EXPECT_LE(mid.y, corners[2].y);
        }
        // Times outside 0 to 1 are held to the ends, so an overshooting time cannot carry the
        // object past either point.
        EXPECT_EQ(curve->Evaluate(-1), from);
        EXPECT_EQ(curve->Evaluate(2), to);
    }
}

}  // namespace
}  // namespace Korvan::UI
