// Level tests that press the level's on-screen buttons with a real finger.
//
//   Tap(hud().settingsButton.get());      // down in one frame, up (the click) in the next
#pragma once

#include <gtest/gtest.h>

#include "game/level/level_test_support.h"
#include "game/ui/settings_ui_comp.h"
#include "korvan/ui/button_mono.h"
#include "platform/math/vector2.h"
#include "platform/object/game_object.h"

namespace Game::Testing {

class LevelUITest : public LevelTest {
protected:
    // The centre of a widget on an overlay canvas, in screen pixels.
    static Platform::Vector2 Centre(const Platform::Script& widget) {
        const auto corners = widget.gameObject()->rectTransform()->GetWorldCorners();
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }
    // The click is seen by the systems of the second frame.
    void Tap(const Korvan::UI::ButtonMono* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->gameObject()->activeInHierarchy()) << button->gameObject()->name();
        TapAt(Centre(*button));
    }
    void TapAt(Platform::Vector2 point) {
        game.FingerDown(point);
        game.Step();
        game.FingerUp();
        game.Step();
    }
    SettingsUIComp& settingsUI() {
        SettingsUIComp* found = nullptr;
        world().Q().For<SettingsUIComp>([&](SettingsUIComp& ui) { found = &ui; });
        EXPECT_NE(found, nullptr) << "the level has no HUD";
        return *found;
    }
};

}  // namespace Game::Testing
