// The level HUD through a real level scene: the level number, the settings panel pausing the
// level while the HUD keeps answering, the vibration preference kept in the save store, the
// HUD's restart.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/cars/car_comp.h"
#include "game/content/hud_templates.h"
#include "game/level/constant_tables.h"
#include "game/level/running_level.h"
#include "game/scenes/custom_scene_manager.h"
#include "game/ui/game_ui_comp.h"
#include "game/ui/settings_system.h"
#include "game/ui/ui_test_support.h"
#include "korvan/bridge/transform_comp.h"
#include "korvan/save/save_utils.h"
#include "platform/input/screen.h"
#include "platform/math/rect.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Game::Testing {
namespace {

using Korvan::Ecs::Entity;

class LevelHudTest : public LevelUITest {
protected:
    // The level's first moving car, where it stands now.
    Platform::Vector3 MovingCarPosition() {
        Platform::Vector3 position;
        bool found = false;
        world().Q().For<CarComp, Korvan::Bridge::TransformComp>(
            [&](CarComp& car, Korvan::Bridge::TransformComp& t) {
                if (found || car.speed <= 0) return;
                found = true;
                position = t.transform->position();
            });
        EXPECT_TRUE(found) << "no moving car";
        return position;
    }
    GameUIComp& gameUI() {
        GameUIComp* found = nullptr;
        world().Q().For<GameUIComp>([&](GameUIComp& ui) { found = &ui; });
        EXPECT_NE(found, nullptr);
        return *found;
    }
    bool PanelPlays(const char* state) {
        return settingsUI().animator->GetCurrentAnimatorStateInfo(0).IsName(state);
    }
    // Where a widget is drawn, in screen pixels.
    static Platform::Rect Drawn(const Platform::GameObject& widget) {
        const auto c = widget.rectTransform()->GetWorldCorners();
        return Platform::Rect::MinMaxRect(c[0].x, c[0].y, c[2].x, c[2].y);
    }
    // The HUD's three pieces and the settings panel, as drawn now.
    struct Pieces {
        Platform::Rect restart, plate, settings, panel;
    };
    Pieces Measure() {
        return {Drawn(*gameUI().restartButton->gameObject()),
                Drawn(*gameUI().levelNoText->transform()->parent()->gameObject()),
                Drawn(*settingsUI().settingsButton->gameObject()),
                Drawn(*settingsUI().closeButton->transform()->parent()->gameObject())};
    }
};

TEST_F(LevelHudTest, TheSettingsPanelPausesTheLevelAndKeepsTheVibrationChoice) {
    CustomSceneManager::SetCurrentLevelNo(7);
    ASSERT_TRUE(BootLevel(FixtureLevel("one_wave.json")));
    game.Step();
    EXPECT_EQ(gameUI().levelNoText->text, "Level 7");
    EXPECT_TRUE(SettingsSystem::VibrationOn.V());
    EXPECT_EQ(settingsUI().vibrationSettingsIcon->color, kVibrationOnColor);
    EXPECT_FALSE(settingsUI().vibrationButton->gameObject()->activeInHierarchy());
    std::vector<bool> pauses;
    level().levelEvents().onPause.Subscribe([&](bool paused) { pauses.push_back(paused); });

    // Open: the level stops, the panel grows in.
    Tap(settingsUI().settingsButton.get());
    EXPECT_TRUE(level().levelState().paused);
    EXPECT_TRUE(PanelPlays(AnimC::StateName::Base_Layer_SettingsReveal));
    const Platform::Vector3 parked = MovingCarPosition();
    game.Step(20);
    EXPECT_EQ(MovingCarPosition(), parked);

    // The panel's vibration button answers while the level waits; the choice reaches the file.
    Tap(settingsUI().vibrationButton.get());
    EXPECT_FALSE(SettingsSystem::VibrationOn.V());
    EXPECT_EQ(settingsUI().vibrationSettingsIcon->color, kVibrationOffColor);
    ASSERT_TRUE(Korvan::Save::SaveUtils::SaveAll());
    Korvan::Save::SaveUtils::Reset();
    EXPECT_FALSE(SettingsSystem::VibrationOn.V());
    EXPECT_TRUE(SettingsSystem::SoundOn.V());

    // Close: the level goes on, the panel shrinks away and takes no more taps.
    Tap(settingsUI().settingsButton.get());
    EXPECT_FALSE(level().levelState().paused);
    EXPECT_TRUE(PanelPlays(AnimC::StateName::Base_Layer_SettingsHide));
    game.Step(20);
    EXPECT_NE(MovingCarPosition(), parked);
    EXPECT_FALSE(settingsUI().vibrationButton->gameObject()->activeInHierarchy());
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));

    // A vibration click that reaches the closed panel changes nothing.
    settingsUI().vibrationButton->clicked = true;
    game.Step();
    EXPECT_FALSE(SettingsSystem::VibrationOn.V());
}

// Held upright, every piece is where its anchors put it. Turned sideways, the HUD keeps the
// buttons and the plate of the phone held upright, in the top corners and the top's middle, and
// the settings panel keeps its shape in the room between the top bar and the screen's foot; the
// buttons still answer where they are drawn.
TEST_F(LevelHudTest, HeldSidewaysTheHudAndTheSettingsPanelKeepTheirUprightShapes) {
    ASSERT_TRUE(BootLevel(FixtureLevel("one_wave.json")));
    game.Step();
    Tap(settingsUI().settingsButton.get());
    game.Step(20);
    struct Phone {
        int width, height;  // held upright
    };
    for (const Phone phone : {Phone{1170, 2532}, Phone{390, 844}, Phone{540, 960}}) {
        SCOPED_TRACE(testing::Message() << phone.width << "x" << phone.height);
        game.backend().SetScreen(phone.width, phone.height, 460);
        game.Step(2);
        const Pieces upright = Measure();
        const float w = static_cast<float>(phone.width), h = static_cast<float>(phone.height);
        EXPECT_NEAR(upright.restart.xMin(), 0.03f * w, 0.01f);
        EXPECT_NEAR(upright.restart.yMin(), 0.925f * h, 0.01f);
        EXPECT_NEAR(upright.settings.xMax(), 0.97f * w, 0.01f);
        EXPECT_NEAR(upright.plate.yMax(), 0.975f * h, 0.01f);
        EXPECT_NEAR(upright.panel.yMin(), 0.3f * h, 0.01f);
        EXPECT_NEAR(upright.panel.xMax(), 0.92f * w, 0.01f);

        game.backend().SetScreen(phone.height, phone.width, 460);
        game.Step(2);
        const Pieces sideways = Measure();
        const Platform::Rect screen(0, 0, h, w);
        const Platform::Rect top[] = {sideways.restart, sideways.plate, sideways.settings};
        const Platform::Rect held[] = {upright.restart, upright.plate, upright.settings};
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(top[i].width, held[i].width, 0.5f);
            EXPECT_NEAR(top[i].height, held[i].height, 0.5f);
            EXPECT_TRUE(top[i].xMin() >= 0 && top[i].xMax() <= screen.xMax() &&
                        top[i].yMax() <= screen.yMax());
            EXPECT_FALSE(top[i].Overlaps(top[(i + 1) % 3]));
            EXPECT_FALSE(top[i].Overlaps(sideways.panel));
        }
        EXPECT_NEAR(sideways.restart.xMin(), 0.03f * h, 0.01f);
        EXPECT_NEAR(sideways.settings.xMax(), 0.97f * h, 0.01f);
        EXPECT_NEAR(sideways.plate.center().x, h / 2, 0.01f);
        EXPECT_NEAR(sideways.panel.width / sideways.panel.height,
                    upright.panel.width / upright.panel.height, 0.01f);
        EXPECT_LE(sideways.panel.height, upright.panel.height + 0.01f);
        EXPECT_GT(sideways.panel.height, upright.panel.height * 0.75f);
        EXPECT_GE(sideways.panel.yMin(), 0);
    }
    // The sideways panel's X closes it.
    Tap(settingsUI().closeButton.get());
    EXPECT_FALSE(level().levelState().paused);
}

TEST_F(LevelHudTest, AStoredVibrationOffShowsFromTheFirstFrame) {
    SettingsSystem::VibrationOn.SetV(false);
    SettingsSystem::SoundOn.SetV(false);
    ASSERT_TRUE(Korvan::Save::SaveUtils::SaveAll());
    // The boot reads the store afresh, so the choice comes from the file.
    ASSERT_TRUE(BootLevel(FixtureLevel("one_wave.json")));
    EXPECT_EQ(settingsUI().vibrationSettingsIcon->color, kVibrationOffColor);
    EXPECT_EQ(settingsUI().vibrationLabel->text, "Vibration: Off");
    EXPECT_EQ(settingsUI().soundLabel->text, "Sound: Off");
}

TEST_F(LevelHudTest, TheCloseButtonATapOutsideAndTheSettingsButtonEachCloseThePanel) {
    ASSERT_TRUE(BootLevel(FixtureLevel("one_wave.json")));
    game.Step();
    std::vector<bool> pauses;
    level().levelEvents().onPause.Subscribe([&](bool paused) { pauses.push_back(paused); });
    // Low on the screen: the road below the panel.
    const Platform::Vector2 outside{Platform::Screen::width() * 0.5f,
                                    Platform::Screen::height() * 0.12f};
    const std::vector<std::pair<const char*, std::function<void()>>> closers = {
        {"close button", [&] { Tap(settingsUI().closeButton.get()); }},
        {"tap outside", [&] { TapAt(outside); }},
        {"settings button", [&] { Tap(settingsUI().settingsButton.get()); }},
    };
    for (const auto& [name, close] : closers) {
        SCOPED_TRACE(name);
        Tap(settingsUI().settingsButton.get());
        ASSERT_TRUE(level().levelState().paused);
        game.Step(20);  // fully open
        const Platform::Vector3 waiting = MovingCarPosition();
        close();
        EXPECT_FALSE(level().levelState().paused);
        EXPECT_TRUE(PanelPlays(AnimC::StateName::Base_Layer_SettingsHide));
        game.Step(20);
        EXPECT_NE(MovingCarPosition(), waiting);
        EXPECT_FALSE(settingsUI().closeButton->gameObject()->activeInHierarchy());
        EXPECT_FALSE(settingsUI().shadeButton->gameObject()->activeInHierarchy());
    }
    EXPECT_EQ(pauses, (std::vector<bool>{true, false, true, false, true, false}));

    // With the panel closed the road takes the taps again: nothing opens or pauses.
    TapAt(outside);
    EXPECT_FALSE(level().levelState().paused);
}

TEST_F(LevelHudTest, TheTogglesFlipTheirStoredValueAndTheirCaption) {
    ASSERT_TRUE(BootLevel(FixtureLevel("one_wave.json")));
    game.Step();
    EXPECT_EQ(settingsUI().vibrationLabel->text, "Vibration: On");
    EXPECT_EQ(settingsUI().soundLabel->text, "Sound: On");
    Tap(settingsUI().settingsButton.get());
    game.Step(20);

    Tap(settingsUI().soundButton.get());
    EXPECT_FALSE(SettingsSystem::SoundOn.V());
    EXPECT_EQ(settingsUI().soundLabel->text, "Sound: Off");
    EXPECT_EQ(settingsUI().soundSettingsIcon->color, kVibrationOffColor);
    EXPECT_TRUE(SettingsSystem::VibrationOn.V());
    Tap(settingsUI().vibrationButton.get());
    EXPECT_EQ(settingsUI().vibrationLabel->text, "Vibration: Off");
    // Both reach the file.
    ASSERT_TRUE(Korvan::Save::SaveUtils::SaveAll());
    Korvan::Save::SaveUtils::Reset();
    EXPECT_FALSE(SettingsSystem::SoundOn.V());
    EXPECT_FALSE(SettingsSystem::VibrationOn.V());

    Tap(settingsUI().soundButton.get());
    EXPECT_TRUE(SettingsSystem::SoundOn.V());
    EXPECT_EQ(settingsUI().soundLabel->text, "Sound: On");
    EXPECT_EQ(settingsUI().soundSettingsIcon->color, kVibrationOnColor);
    EXPECT_TRUE(level().levelState().paused);

    // A sound click that reaches the closed panel changes nothing.
    Tap(settingsUI().settingsButton.get());
    settingsUI().soundButton->clicked = true;
    game.Step();
    EXPECT_TRUE(SettingsSystem::SoundOn.V());
}

TEST_F(LevelHudTest, ThePrivacyPageOpensOverThePanelAndCloseReturnsToTheGame) {
    ASSERT_TRUE(BootLevel(FixtureLevel("one_wave.json")));
    game.Step();
    Tap(settingsUI().settingsButton.get());
    game.Step(20);
    Tap(settingsUI().policyButton.get());
    ASSERT_TRUE(settingsUI().policyPage->activeInHierarchy());
    EXPECT_TRUE(level().levelState().paused);
    // It says what is kept and that it stays here.
    std::string said;
    for (const Platform::Text* text :
         settingsUI().policyPage->GetScriptsInChildren<Platform::Text>())
        said += text->text;
    EXPECT_NE(said.find("progress"), std::string::npos);
    EXPECT_NE(said.find("Nothing is sent"), std::string::npos);

    Tap(settingsUI().policyBackButton.get());
    EXPECT_FALSE(settingsUI().policyPage->activeInHierarchy());
    EXPECT_TRUE(settingsUI().vibrationButton->gameObject()->activeInHierarchy());

    // Left open, the page is gone when the panel opens again.
    Tap(settingsUI().policyButton.get());
    Tap(settingsUI().settingsButton.get());
    EXPECT_FALSE(level().levelState().paused);
    game.Step(20);
    Tap(settingsUI().settingsButton.get());
    EXPECT_FALSE(settingsUI().policyPage->activeInHierarchy());
}

TEST_F(LevelHudTest, HudButtonsGoDarkerWhileHeldAndTheTitleHasAPlate) {
    ASSERT_TRUE(BootLevel(FixtureLevel("one_wave.json")));
    game.Step();
    for (const Korvan::UI::ButtonMono* button :
         {gameUI().restartButton.get(), settingsUI().settingsButton.get()}) {
        SCOPED_TRACE(button->gameObject()->name());
        const auto* image = button->gameObject()->GetScript<Platform::Image>();
        const Platform::Color normal = image->drawColor();
        game.FingerDown(Centre(*button));
        game.Step();
        const Platform::Color held = image->drawColor();
        EXPECT_LT(held.r + held.g + held.b, (normal.r + normal.g + normal.b) * 0.7f);
        // Slid off before lifting: no click, the normal colour again.
        game.FingerMove({Centre(*button).x, Platform::Screen::height() * 0.5f});
        game.Step();
        game.FingerUp();
        game.Step();
        EXPECT_EQ(image->drawColor(), normal);
    }
    EXPECT_FALSE(level().levelState().paused);
    // The level's title sits on a plate of its own, not on the road.
    const auto* plate = gameUI().levelNoText->gameObject()->GetScriptInParent<Platform::Image>();
    ASSERT_NE(plate, nullptr);
    EXPECT_GT(plate->color.a, 0.8f);
}

TEST_F(LevelHudTest, TheHudRestartsTheLevelWithThePanelOpenAndReportsNothing) {
    ASSERT_TRUE(BootLevel(FixtureLevel("one_wave.json")));
    game.Step();
    const LevelController* first = &level();
    Tap(settingsUI().settingsButton.get());
    ASSERT_TRUE(level().levelState().paused);

    Tap(gameUI().restartButton.get());
    ASSERT_TRUE(game.StepUntil([&] { return RunningLevel().get() != first; }, 5));
    game.Step();
    // A fresh level, panel closed.
    EXPECT_FALSE(level().levelState().paused);
    EXPECT_FALSE(game.log().Contains("level_failed_common"));
}

}  // namespace
}  // namespace Game::Testing
