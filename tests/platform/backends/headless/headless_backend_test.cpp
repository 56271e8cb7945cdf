// Scripted fingers, mouse and keys become frames with the right phases and edges.
#include "platform/backends/headless/headless_backend.h"

#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/input/screen.h"
#include "support/headless_game.h"

using namespace Platform;
using HeadlessInputTest = TestSupport::GameTest;

namespace {

void ExpectTouch(int index, int fingerId, TouchPhase phase, Vector2 position, Vector2 delta = {}) {
    ASSERT_LT(index, Input::touchCount());
    Touch touch = Input::GetTouch(index);
    EXPECT_EQ(touch.fingerId, fingerId);
    EXPECT_EQ(touch.phase, phase);
    EXPECT_EQ(touch.position, position);
    EXPECT_EQ(touch.deltaPosition, delta);
}

}  // namespace

TEST_F(HeadlessInputTest, AFingerGoesDownMovesRestsAndLifts) {
    game.Boot([] {});
    game.FingerDown({540, 700});
    game.Step();
    ExpectTouch(0, 0, TouchPhase::Began, {540, 700});
    EXPECT_TRUE(Input::GetMouseButtonDown(0));  // finger 0 is the mouse too
    EXPECT_EQ(Input::mousePosition(), Vector3(540, 700, 0));

    game.FingerMove({620, 700});
    game.Step();
    ExpectTouch(0, 0, TouchPhase::Moved, {620, 700}, {80, 0});
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(620, 700, 0));

    game.Step();
    ExpectTouch(0, 0, TouchPhase::Stationary, {620, 700});

    game.FingerUp();
    game.Step();
    ExpectTouch(0, 0, TouchPhase::Ended, {620, 700});
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));

    game.Step();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(HeadlessInputTest, QuickTapsAndSecondFingersAreNotLost) {
    game.Boot([] {});
    game.FingerDown({10, 10}, 3);
    game.FingerUp(3);  // before any frame saw it
    game.FingerDown({50, 50}, 1);
    game.Step();
    ASSERT_EQ(Input::touchCount(), 2);
    ExpectTouch(0, 3, TouchPhase::Began, {10, 10});
    ExpectTouch(1, 1, TouchPhase::Began, {50, 50});

    game.FingerUp(1);
    game.FingerDown({60, 60}, 1);  // down again before the lift was seen
    game.Step();
    ASSERT_EQ(Input::touchCount(), 2);
    ExpectTouch(0, 3, TouchPhase::Ended, {10, 10});
    ExpectTouch(1, 1, TouchPhase::Ended, {50, 50});
    game.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    ExpectTouch(0, 1, TouchPhase::Began, {60, 60});

    // A click between two frames shows as a press, then a release.
    game.backend().SetMouse({5, 5}, true);
    game.backend().SetMouse({5, 5}, false);
    game.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    game.Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(HeadlessInputTest, KeysAndScreen) {
    game.Boot([] {});
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
    EXPECT_EQ(Screen::dpi(), 0);

    game.PressKey(KeyCode::C);
    game.backend().HoldKey(KeyCode::Space);
    game.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::C));
    EXPECT_TRUE(Input::GetKey(KeyCode::C));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::L));
    game.Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::C));
    EXPECT_FALSE(Input::GetKey(KeyCode::C));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    game.backend().ReleaseKey(KeyCode::Space);
    game.Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));

    game.backend().SetScreen(720, 1280, 320);
    EXPECT_EQ(Screen::width(), 720);
    EXPECT_EQ(Screen::dpi(), 320);
    EXPECT_FALSE(Input::GetMouseButton(7));  // no such button, no crash
}
