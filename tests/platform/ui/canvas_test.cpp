// Canvases: scale factors from the scaler, layout against the screen, drawing order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/canvas_scaler.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_draw_order.h"
#include "support/headless_game.h"
#include "ui_test_support.h"

namespace {

using Platform::CanvasScaler;
using Platform::Vector2;

TEST(CanvasScaler, ScaleFactorsFollowTheScreen) {
    using Mode = CanvasScaler::ScreenMatchMode;
    // On a 1080 x 960 screen the width ratio is 1 and the height ratio 0.5. Match 0 takes the
    // width and match 1 the height; 0.5 gives 0.7071, the square root of 1 x 0.5, so the blend is
    // geometric and not the plain average of 0.75. Expand takes the smaller ratio and Shrink the
    // larger.
    struct Case {
        Vector2 screen;
        Mode mode;
        float match;
        float expected;
    };
    // Authored for 1080 x 1920.
    const Case cases[] = {
        {{540, 960}, Mode::MatchWidthOrHeight, 0, 0.5f},
        {{1080, 960}, Mode::MatchWidthOrHeight, 0, 1.0f},
        {{1080, 960}, Mode::MatchWidthOrHeight, 1, 0.5f},
        {{1080, 960}, Mode::MatchWidthOrHeight, 0.5f, 0.70710678f},
        {{1080, 960}, Mode::MatchWidthOrHeight, 7, 0.5f},  // match kept within 0..1
        {{1080, 960}, Mode::Expand, 0, 0.5f},
        {{1080, 960}, Mode::Shrink, 0, 1.0f},
        {{0, 960}, Mode::MatchWidthOrHeight, 0, 0.0f},  // no screen: no answer
    };
    TestSupport::HeadlessGame game;
    auto& scaler = *Platform::GameObject::Create("Scaler")->AddScript<CanvasScaler>();
    scaler.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {1080, 1920};
    for (const Case& c : cases) {
        scaler.screenMatchMode = c.mode;
        scaler.matchWidthOrHeight = c.match;
        // The screen size is passed in, so the table does not depend on the size of the headless
        // screen.
        EXPECT_NEAR(scaler.ComputeScaleFactor(c.screen), c.expected, 1e-5f)
            << c.screen.x << " x " << c.screen.y << " match " << c.match;
    }
}

TEST(Canvas, FillsTheScreenInCanvasUnitsAndFollowsItsSize) {
    TestSupport::HeadlessGame game;
    // Set before Boot, so the checks right after it, made without a Step, already see the
    // half-size screen.
    game.backend().SetScreen(540, 960);
    Platform::Canvas* canvas = nullptr;
    Platform::RectTransform* corner = nullptr;
    game.Boot([&] {
        canvas = UITesting::MakeCanvas("Canvas");
        auto* scaler = canvas->gameObject()->AddScript<CanvasScaler>();
        scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
        scaler->referenceResolution = {1080, 1920};
        // A 100-unit square pinned to the upper-right corner.
        corner = Platform::GameObject::CreateUI("Corner", canvas->transform())->rectTransform();
        // With both anchors and the pivot at (1, 1), the square's upper-right corner sits on that
        // of the canvas and the square extends to the left and down.
        corner->SetAnchorMin({1, 1});
        corner->SetAnchorMax({1, 1});
        corner->SetPivot({1, 1});
    });
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
    // The size is in canvas units: 540 / 0.5 = 1080 and 960 / 0.5 = 1920.
    EXPECT_EQ(canvas->gameObject()->rectTransform()->rect().size(), (Vector2{1080, 1920}));
    // Corner 0 is the lower left and corner 2 the upper right, so the left edge is at 540 - 50 =
    // 490 and the top at 960.
    auto corners = corner->GetWorldCorners();
    EXPECT_NEAR(corners[0].x, 490, 1e-3f);  // screen pixels: 100 units are 50 pixels
    EXPECT_NEAR(corners[2].y, 960, 1e-3f);

    game.backend().SetScreen(1080, 1920);
    // The new screen size is taken up during a frame. At scale 1 the square is 100 pixels wide,
    // which puts its left edge at 1080 - 100 = 980.
    game.Step();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.0f);
    corners = corner->GetWorldCorners();
    EXPECT_NEAR(corners[0].x, 980, 1e-3f);
    EXPECT_NEAR(corners[2].y, 1920, 1e-3f);
}

// Joins the names of the collected graphics with spaces, in the order in which Collect lists them;
// with nothing to draw the result is empty.
std::string Order() {
    std::vector<Platform::UIDrawItem> items;
    Platform::UIDrawOrder::Collect(items);
    std::string out;
    for (const auto& item : items) out += (out.empty() ? "" : " ") + item.graphic->name();
    return out;
}

TEST(UIDrawOrder, SortingCanvasesThenHierarchy) {
    TestSupport::HeadlessGame game;
    Platform::Canvas* nested = nullptr;
    Platform::GameObject* hidden = nullptr;
    game.Boot([&] {
        // The image is what puts an object into the draw list. The objects made by MakeCanvas have
        // none, so "Top" and "Base" do not appear in the expected strings.
        auto add = [](const char* name, Platform::Transform* parent) {
            Platform::GameObject* go = Platform::GameObject::CreateUI(name, parent);
            go->AddScript<Platform::Image>();
            return go;
        };
        // Created first but sorted at 3, so T1 must still come after everything on Base, which is
        // sorted at 0.
        Platform::Canvas* top = UITesting::MakeCanvas("Top", 3);
        add("T1", top->transform());
        Platform::Canvas* base = UITesting::MakeCanvas("Base", 0);
        Platform::GameObject* b1 = add("B1", base->transform());
        add("B1a", b1->transform());
        // N carries an image and a canvas of its own. As long as that canvas does not override
        // sorting, N and its child N1 keep their place in Base's hierarchy.
        nested = add("N", base->transform())->AddScript<Platform::Canvas>();
        add("N1", nested->transform());
        add("B2", base->transform());
        hidden = add("H", base->transform());
    });
    EXPECT_EQ(Order(), "B1 B1a N N1 B2 H T1");

    // With its own order of 5 the nested canvas leaves its place between B1a and B2 and comes
    // after Top's 3, taking N1 along. H drops out because it is inactive.
    nested->SetOverrideSorting(true);
    nested->SetSortingOrder(5);
    hidden->SetActive(false);
    EXPECT_EQ(Order(), "B1 B1a B2 T1 N N1");

    // Disabling the nested canvas removes N and N1 altogether; they do not fall back to being
    // drawn by Base.
    nested->SetEnabled(false);
    EXPECT_EQ(Order(), "B1 B1a B2 T1");
}

}  // namespace
