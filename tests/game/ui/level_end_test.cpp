// The level's end through real level scenes: completion when the waves and the moving cars are
// used up, the unlock in the save store, the end screen half a second later, Continue to the
// next level and Restart of a failed one with their analytics, the development keys C and F.
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>

#include "game/analytics/level_analytics.h"
#include "game/cars/car_comp.h"
#include "game/cars/new_zero_car_comp.h"
#include "game/content/level_scene.h"
#include "game/content/scene_flow_templates.h"
#include "game/level/running_level.h"
#include "game/scenes/custom_scene_manager.h"
#include "game/scenes/scene_loader_mono.h"
#include "game/ui/level_end_buttons.h"
#include "game/ui/ui_test_support.h"
#include "korvan/cheat/cheat_manager.h"
#include "platform/math/rect.h"
#include "platform/resources/resources.h"
#include "platform/scene/find_objects.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/text.h"
#include "support/source_dir.h"

namespace Game::Testing {
namespace {

using Korvan::Cheat::CheatManager;

std::string Event(const char* name, int levelNo) {
    return "[EditorAnalyticsHandler] " + std::string(name) +
           " Params: event_name_common_key:" + name +
           ", level_no_common_key:" + std::to_string(levelNo) + ", ";
}

class LevelEndTest : public LevelUITest {
protected:
    LevelEndTest() {
        // The scene list names level files relative to the project folder, as the app runs.
        std::filesystem::current_path(TestSupport::SourceDir());
        Platform::Resources::Register(CustomSceneManagerTemplate());
        Platform::Resources::Register(LoadingUITemplate());
    }
    ~LevelEndTest() override { std::filesystem::current_path(workingFolder_); }

    // Plays the fixture as level `levelNo` with `unlocked` levels unlocked.
    void Play(const char* fixture, int levelNo, int unlocked) {
        CustomSceneManager::SetCurrentLevelNo(levelNo);
        ASSERT_TRUE(BootLevel(FixtureLevel(fixture)));
        CustomSceneManager::LastUnlockedLevel.SetV(unlocked);
    }
    GameState state() { return level().levelState().state; }
    int MovingCars() {
        int n = 0;
        world().Q().Exclude<NewZeroCarComp>().For<CarComp>([&](CarComp& car) {
            if (car.speed > 0) ++n;
        });
        return n;
    }
    template <class Button>
    Korvan::UI::ButtonMono* EndButton() {
        Korvan::UI::ButtonMono* found = nullptr;
        world().Q().For<Button>([&](Button& b) { found = b.buttonMono.get(); });
        return found;
    }

private:
    std::filesystem::path workingFolder_ = std::filesystem::current_path();
};

TEST_F(LevelEndTest, ALevelCompletesOnceItsWavesAndMovingCarsAreUsedUpAndContinueGoesOn) {
    Play("one_wave.json", 3, 3);
    EXPECT_EQ(game.log().Count(Event(kLevelStartedEvent, 3)), 1);

    // Before each frame the level is still open; it closes in the first frame that finds no
    // wave left and no moving car (the wave's own moving cars come a second after its parked
    // car, so the wave's end alone does not close it).
    bool wasOpen = true;
    ASSERT_TRUE(game.StepUntil(
        [&] {
            if (state() == GameState::Game) {
                wasOpen = !level().levelSettings().levelParts.empty() || MovingCars() > 0;
                return false;
            }
            return true;
        },
        1200));
    EXPECT_TRUE(wasOpen);
    EXPECT_TRUE(level().levelSettings().levelParts.empty());
    EXPECT_EQ(MovingCars(), 0);
    EXPECT_EQ(CustomSceneManager::LastUnlockedLevel.V(), 4);

    // The complete screen half a second later.
    int frames = 0;
    ASSERT_TRUE(game.StepUntil(
        [&] {
            ++frames;
            return EndButton<ContinueButtonComp>() != nullptr;
        },
        60));
    EXPECT_NEAR(frames, 31, 1);
    EXPECT_EQ(EndButton<RestartButtonComp>(), nullptr);
    // It names the level and springs in: its panel grows to its full size and stays there.
    Platform::Transform* panel = EndButton<ContinueButtonComp>()->transform()->parent();
    std::string said;
    for (const Platform::Text* text : panel->gameObject()->GetScriptsInChildren<Platform::Text>())
        said += text->text + "|";
    EXPECT_NE(said.find("Level 3|"), std::string::npos) << said;
    EXPECT_NE(said.find("Level Complete!|"), std::string::npos) << said;
    EXPECT_NE(said.find("Continue|"), std::string::npos) << said;
    EXPECT_LT(panel->localScale().x, 0.9f);
    game.Step(30);
    EXPECT_FLOAT_EQ(panel->localScale().x, 1.0f);
    EXPECT_EQ(CustomSceneManager::LastUnlockedLevel.V(), 4);

    // Continue reports the level just played and goes on to the unlocked one, once: a second
    // click while the next level loads does nothing.
    Korvan::UI::ButtonMono* next = EndButton<ContinueButtonComp>();
    Tap(next);
    next->clicked = true;
    game.Step();
    EXPECT_EQ(game.log().Count(Event(kLevelCompletedEvent, 3)), 1);
    EXPECT_EQ(CustomSceneManager::CurrentLevelNo(), 4);
    EXPECT_EQ(Platform::FindObjectsOfType<SceneLoaderMono>().size(), 1u);
    ASSERT_TRUE(game.StepUntil([] {
        return Platform::SceneManager::GetActiveScene().path() ==
               LevelScenePath(LevelFileOfScene(4));
    }));
    EXPECT_EQ(game.log().Count(Event(kLevelStartedEvent, 4)), 1);
    EXPECT_FALSE(game.log().Contains("level_failed_common"));
}

TEST_F(LevelEndTest, KeysCAndFEndARunningLevelOnce) {
    struct Case {
        Platform::KeyCode first;
        GameState ended;
        int unlocked;
    };
    Play("one_wave.json", 2, 5);
    for (const Case& c : {Case{Platform::KeyCode::C, GameState::LevelComplete, 6},
                          Case{Platform::KeyCode::F, GameState::LevelFailed, 5}}) {
        SCOPED_TRACE(static_cast<int>(c.first));
        if (state() != GameState::Game) {
            // The same level again, from a fresh scene.
            CustomSceneManager::ReloadScene();
            game.Step();
            CustomSceneManager::LastUnlockedLevel.SetV(5);
        }
        game.Step();
        ASSERT_EQ(state(), GameState::Game);
        CheatManager::OnKeyDown(c.first);
        game.Step();
        EXPECT_EQ(state(), c.ended);
        EXPECT_EQ(CustomSceneManager::LastUnlockedLevel.V(), c.unlocked);
        // Later presses of either key change nothing.
        CheatManager::OnKeyDown(Platform::KeyCode::C);
        CheatManager::OnKeyDown(Platform::KeyCode::F);
        game.Step(40);
        EXPECT_EQ(state(), c.ended);
        EXPECT_EQ(CustomSceneManager::LastUnlockedLevel.V(), c.unlocked);
        const bool completed = c.ended == GameState::LevelComplete;
        EXPECT_EQ(EndButton<ContinueButtonComp>() != nullptr, completed);
        EXPECT_EQ(EndButton<RestartButtonComp>() != nullptr, !completed);
    }

    // The failed screen's Restart reports the failure and plays the level again.
    const LevelController* failed = &level();
    Tap(EndButton<RestartButtonComp>());
    EXPECT_EQ(game.log().Count(Event(kLevelFailedEvent, 2)), 1);
    ASSERT_TRUE(game.StepUntil([&] { return RunningLevel().get() != failed; }, 5));
    EXPECT_EQ(state(), GameState::Game);
    EXPECT_EQ(CustomSceneManager::CurrentLevelNo(), 2);
    EXPECT_EQ(game.log().Count(Event(kLevelStartedEvent, 2)), 3);
}

TEST_F(LevelEndTest, TheUnlockedLevelStopsAtTheLargestNumber) {
    const int last = std::numeric_limits<int>::max();
    Play("one_wave.json", last, last);
    game.Step();
    CheatManager::OnKeyDown(Platform::KeyCode::C);
    game.Step();
    EXPECT_EQ(state(), GameState::LevelComplete);
    EXPECT_EQ(CustomSceneManager::LastUnlockedLevel.V(), last);
}

TEST_F(LevelEndTest, ThePanelOpenHoldsBackTheEndScreen) {
    Play("one_wave.json", 1, 1);
    game.Step();
    CheatManager::OnKeyDown(Platform::KeyCode::C);
    game.Step();
    Tap(settingsUI().settingsButton.get());
    ASSERT_TRUE(level().levelState().paused);
    game.Step(60);
    EXPECT_EQ(EndButton<ContinueButtonComp>(), nullptr);
    Tap(settingsUI().settingsButton.get());
    game.Step(30);
    EXPECT_NE(EndButton<ContinueButtonComp>(), nullptr);
}

// Turned sideways, the end screen's panel keeps its upright shape inside the screen, and its
// button still answers.
TEST_F(LevelEndTest, HeldSidewaysTheEndPanelKeepsItsUprightShape) {
    const auto panel = [&] {
        const auto c = EndButton<RestartButtonComp>()
                           ->transform()
                           ->parent()
                           ->gameObject()
                           ->rectTransform()
                           ->GetWorldCorners();
        return Platform::Rect::MinMaxRect(c[0].x, c[0].y, c[2].x, c[2].y);
    };
    game.backend().SetScreen(390, 844, 460);
    Play("one_wave.json", 1, 1);
    game.Step();
    CheatManager::OnKeyDown(Platform::KeyCode::F);
    ASSERT_TRUE(game.StepUntil([&] { return EndButton<RestartButtonComp>() != nullptr; }, 60));
    game.Step(60);
    const Platform::Rect upright = panel();
    game.backend().SetScreen(844, 390, 460);
    game.Step(2);
    const Platform::Rect sideways = panel();
    EXPECT_NEAR(sideways.width / sideways.height, upright.width / upright.height, 0.01f);
    EXPECT_GT(sideways.height, upright.height * 0.75f);
    EXPECT_TRUE(sideways.xMin() >= 0 && sideways.yMin() >= 0 && sideways.xMax() <= 844 &&
                sideways.yMax() <= 390);
    const LevelController* failed = &level();
    Tap(EndButton<RestartButtonComp>());
    EXPECT_TRUE(game.StepUntil([&] { return RunningLevel().get() != failed; }, 5));
}

TEST_F(LevelEndTest, TheEndScreenTakesTheTapsMeantForTheHudBehindIt) {
    Play("one_wave.json", 1, 1);
    game.Step();
    CheatManager::OnKeyDown(Platform::KeyCode::C);
    ASSERT_TRUE(game.StepUntil([&] { return EndButton<ContinueButtonComp>() != nullptr; }, 60));
    Tap(settingsUI().settingsButton.get());
    game.Step(30);
    EXPECT_FALSE(level().levelState().paused);
    EXPECT_NE(EndButton<ContinueButtonComp>(), nullptr);
}

}  // namespace
}  // namespace Game::Testing
