// Pointer events through the headless engine: taps, presses, the topmost widget, pointer over UI.
#include <gtest/gtest.h>

#include "platform/camera/camera.h"
#include "platform/input/event_system.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_input.h"
#include "support/headless_game.h"
#include "ui_test_support.h"

namespace {

using Platform::Vector2;
using UITesting::MakeButton;
using UITesting::MakeCanvas;
using UITesting::TestButton;

// The points lie 300 pixels apart. A default button is 200 pixels square and reaches 100 from its
// centre, so a button on one point does not cover the other.
constexpr Vector2 kCentre{540, 400};
constexpr Vector2 kBeside{540, 700};

// Runs a frame after each change, so that the press, the move and the release are seen one after
// another. The move is left out when both points are equal. A second frame after the release lets
// a click that is wrongly repeated show up in the count.
void Tap(TestSupport::HeadlessGame& game, Vector2 down, Vector2 up) {
    game.FingerDown(down);
    game.Step();
    if (!(up == down)) {
        game.FingerMove(up);
        game.Step();
    }
    game.FingerUp();
    game.Step(2);
}

TEST(UIInput, ATapClicksOnceAndPressesWhileHeld) {
    TestSupport::HeadlessGame game;
    TestButton b;
    // MakeButton's click handler keeps a reference to `b`, so the struct has to stay in place
    // while the button can still be clicked.
    game.Boot([&] { MakeButton(b, MakeCanvas("Canvas"), kCentre); });

    game.FingerDown(kCentre);
    game.Step();
    EXPECT_TRUE(b.button->pressed());
    EXPECT_EQ(b.image->tint(), b.button->colors().pressedColor);
    // The press alone changes the look; the click waits for the release.
    EXPECT_EQ(b.clicks, 0);
    game.FingerUp();
    // More frames than the release needs, so a click raised again in a later frame would make the
    // count exceed 1.
    game.Step(3);
    EXPECT_EQ(b.clicks, 1);
    EXPECT_FALSE(b.button->pressed());
    EXPECT_EQ(b.image->tint(), b.button->colors().normalColor);
}

TEST(UIInput, ClicksNeedDownAndUpOnTheSameInteractableButton) {
    // A click needs the press and the release on the same button. In the last case the finger
    // moves 50 pixels to x = 590, inside the button's 440 to 640, so the click still counts.
    struct Case {
        const char* what;
        Vector2 down, up;
        bool interactable;
        int clicks;
    };
    const Case cases[] = {
        {"tap on it", kCentre, kCentre, true, 1},
        {"tap beside it", kBeside, kBeside, true, 0},
        {"tap on a non-interactable one", kCentre, kCentre, false, 0},
        {"down on it, up beside", kCentre, kBeside, true, 0},
        {"down beside, up on it", kBeside, kCentre, true, 0},
        {"moves within it", kCentre, kCentre + Vector2{50, 0}, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new game and button for each case, so the count starts at 0 and no press is carried
        // over.
        TestSupport::HeadlessGame game;
        TestButton b;
        game.Boot([&] {
            MakeButton(b, MakeCanvas("Canvas"), kCentre);
            b.button->SetInteractable(c.interactable);
        });
        Tap(game, c.down, c.up);
        EXPECT_EQ(b.clicks, c.clicks);
    }
}

TEST(UIInput, TheTopmostOfOverlappingButtonsTakesTheTap) {
    // By sorting order first, whatever the creation order; then the later sibling.
    TestSupport::HeadlessGame game;
    TestButton high, low, first, second;
    game.Boot([&] {
        // Created before `low`, so if the later canvas simply won, this button would lose the tap.
        MakeButton(high, MakeCanvas("High", 5), kCentre);
        MakeButton(low, MakeCanvas("Low", 0), kCentre);
        Platform::Canvas* shared = MakeCanvas("Shared", -1);
        MakeButton(first, shared, kBeside);
        // Same canvas, same place and same size as `first`; being the later sibling is all that
        // puts it on top.
        MakeButton(second, shared, kBeside);
    });
    Tap(game, kCentre, kCentre);
    Tap(game, kBeside, kBeside);
    EXPECT_EQ(high.clicks, 1);
    EXPECT_EQ(low.clicks, 0);
    EXPECT_EQ(first.clicks, 0);
    EXPECT_EQ(second.clicks, 1);
}

TEST(UIInput, ACaptionLetsTheTapThroughToItsButton) {
    TestSupport::HeadlessGame game;
    TestButton b;
    game.Boot([&] {
        MakeButton(b, MakeCanvas("Canvas"), kCentre);
        // The tap at the centre lands on this caption, yet the button below must get the click.
        Platform::GameObject* label =
            Platform::GameObject::CreateUI("Label", b.button->transform());
        label->AddScript<Platform::Text>()->SetText("Play");
        // A graphic child that does take taps hands them to the nearest button above it.
        Platform::GameObject* icon = Platform::GameObject::CreateUI("Icon", b.button->transform());
        icon->rectTransform()->SetSizeDelta({50, 50});
        // The icon covers x from 575 to 625, still within the button. The tap at x = 600 therefore
        // meets the icon's image first, and the click has to pass up to its parent.
        icon->rectTransform()->SetAnchoredPosition({60, 0});
        icon->AddScript<Platform::Image>();
    });
    Tap(game, kCentre, kCentre);
    Tap(game, kCentre + Vector2{60, 0}, kCentre + Vector2{60, 0});
    EXPECT_EQ(b.clicks, 2);
}

TEST(UIInput, PointerOverUIAnswersForButtonsThatTakeInput) {
    TestSupport::HeadlessGame game;
    TestButton b, silent;
    Platform::Canvas* deaf = nullptr;
    game.Boot([&] {
        MakeButton(b, MakeCanvas("Canvas"), kCentre);
        deaf = MakeCanvas("NoRaycaster");
        MakeButton(silent, deaf, kBeside);
        // The silent button is still there to be seen, but with the raycaster off its canvas takes
        // no pointer input.
        deaf->gameObject()->GetScript<Platform::GraphicRaycaster>()->SetEnabled(false);
    });
    ASSERT_TRUE(Platform::EventSystem::exists());

    game.FingerDown(kCentre);
    game.Step();
    EXPECT_TRUE(Platform::EventSystem::IsPointerOverUI(0));
    // The held finger also answers under the mouse's id, so code that asks about the mouse gets
    // the same result.
    EXPECT_TRUE(Platform::EventSystem::IsPointerOverUI(Platform::EventSystem::kMousePointerId));
    EXPECT_FALSE(Platform::EventSystem::IsPointerOverUI(3));  // no such finger
    // Now above the silent button, which does not count as UI because of its disabled raycaster.
    game.FingerMove(kBeside);
    game.Step();
    EXPECT_FALSE(Platform::EventSystem::IsPointerOverUI(0));
    game.FingerUp();
    game.Step(2);
    EXPECT_EQ(silent.clicks, 0);
}

TEST(UIInput, TheMouseAloneClicksToo) {
    TestSupport::HeadlessGame game;
    TestButton b;
    game.Boot([&] { MakeButton(b, MakeCanvas("Canvas"), kCentre); });
    // No finger is involved: the button is down for one frame and then up, and that alone must
    // give the click.
    game.backend().SetMouse(kCentre, true);
    game.Step();
    game.backend().SetMouse(kCentre, false);
    game.Step(2);
    EXPECT_EQ(b.clicks, 1);
}

TEST(UIInput, ACameraCanvasIsHitWhereItsButtonsAppear) {
    TestSupport::HeadlessGame game;
    TestButton b;
    Platform::Canvas* canvas = nullptr;
    game.Boot([&] {
        Platform::GameObject* eye = Platform::GameObject::Create("Main Camera");
        // Moved and turned, so the canvas lies aslant in the world. A hit test that treated world
        // positions as screen pixels would miss the button.
        eye->transform()->SetPositionAndRotation({3, 4, -5},
                                                 Platform::Quaternion::Euler(20, 30, 0));
        auto* camera = eye->AddScript<Platform::Camera>();
        canvas = MakeCanvas("Canvas");
        // The canvas is set up before the button is placed, because MakeButton divides by the
        // scale factor the canvas has at that moment.
        canvas->SetRenderMode(Platform::Canvas::RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(camera);
        canvas->SetPlaneDistance(10);
        MakeButton(b, canvas, kCentre);
    });
    // An offset of (90, 90) is still inside the button, whose half size is 100, and 110 to the
    // right is outside, so just one of the two taps may click.
    Tap(game, kCentre + Vector2{90, 90}, kCentre + Vector2{90, 90});
    Tap(game, kCentre + Vector2{110, 0}, kCentre + Vector2{110, 0});
    EXPECT_EQ(b.clicks, 1);

    Platform::Camera* camera = canvas->worldCamera();
    // The opposite direction: the button's world position, projected by the camera, must give back
    // the pixel at which it was placed.
    Vector2 seen = camera->WorldToScreenPoint(b.button->transform()->position()).xy();
    EXPECT_NEAR(seen.x, kCentre.x, 0.05f);
    EXPECT_NEAR(seen.y, kCentre.y, 0.05f);
}

}  // namespace

// A list row scrolled half out of its viewport: only the part inside the viewport's mask takes
// the tap; outside it, the tap reaches what is drawn below.
TEST(UIInput, AMaskedWidgetTakesTapsOnlyInsideItsMask) {
    TestSupport::HeadlessGame game;
    TestButton under, row;
    game.Boot([&] {
        Platform::Canvas* canvas = MakeCanvas("Canvas");
        // Spans y from 560 to 960, so it lies behind both the part of the row inside the mask and
        // the part outside.
        MakeButton(under, canvas, {540, 760}, 400, "Under");
        // The viewport: 600 x 200 pixels centred at (540, 900).
        Platform::GameObject* viewport =
            Platform::GameObject::CreateUI("Viewport", canvas->transform());
        Platform::RectTransform* rect = viewport->rectTransform();
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetSizeDelta({600, 200});
        rect->SetAnchoredPosition({540, 900});
        // Limits taps on the row to the viewport, whose y range is 800 to 1000.
        viewport->AddScript<Platform::RectMask>();
        // The row, centred on the viewport's lower edge, reaches 100 pixels below it.
        Platform::GameObject* go = Platform::GameObject::CreateUI("Row", viewport->transform());
        go->rectTransform()->SetAnchorMin({0.5f, 0});
        go->rectTransform()->SetAnchorMax({0.5f, 0});
        go->rectTransform()->SetSizeDelta({200, 200});
        row.image = go->AddScript<Platform::Image>();
        row.button = go->AddScript<Platform::Button>();
        // Wired by hand because MakeButton parents its button to the canvas itself, while the row
        // has to be a child of the viewport.
        row.button->onClick.Subscribe([&row] { ++row.clicks; });
    });
    // The row spans y from 700 to 900. At 860 it is inside the mask and wins; at 760 it is still
    // within its own rectangle but below the mask's edge at 800, so the button underneath is hit.
    EXPECT_EQ(Platform::UIInput::RaycastTopmost({540, 860}), row.image);
    EXPECT_EQ(Platform::UIInput::RaycastTopmost({540, 760}), under.image);
    Tap(game, {540, 760}, {540, 760});
    EXPECT_EQ(row.clicks, 0);
    EXPECT_EQ(under.clicks, 1);
    Tap(game, {540, 860}, {540, 860});
    EXPECT_EQ(row.clicks, 1);
}
