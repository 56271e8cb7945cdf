// The page's test hook on the real game from its first scene: the status of the tutorial level,
// where its cells are, the Continue button of its end screen found only once it can be tapped
// and tapped there into level 2; and the unlock written at completion, so a game started on the
// same data folder without any quit (a killed browser tab) opens level 2.
#include "app/page_hook.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/development_keys.h"
#include "app/run.h"
#include "app/run_plan.h"
#include "game/scenes/custom_scene_manager.h"
#include "platform/app/application.h"
#include "platform/input/screen.h"
#include "platform/io/persistent_data.h"
#include "platform/scene/scene_manager.h"
#include "support/headless_game.h"

namespace {

using TestSupport::GameTest;
using TestSupport::HeadlessGame;

nlohmann::json Status(const App::LoopFigures& figures = {}) {
    return nlohmann::json::parse(App::PageStatusJson(figures));
}

bool OnScreen(Platform::Vector2 point) {
    return point.x >= 0 && point.y >= 0 &&
           point.x < static_cast<float>(Platform::Screen::width()) &&
           point.y < static_cast<float>(Platform::Screen::height());
}

TEST_F(GameTest, PageHookFollowsTheTutorialToItsEndAndContinueIntoLevel2) {
    App::InstallGame();
    Platform::Application::SetDevelopment(true);
    ASSERT_TRUE(game.Boot(App::kFirstScene));
    App::InstallDevelopmentKeys(nullptr);

    // No level yet: no state, no cells, no figures.
    nlohmann::json status = Status();
    EXPECT_EQ(status["state"], "");
    EXPECT_TRUE(status["firstLevelFrameMs"].is_null());
    EXPECT_FALSE(App::CellCentreOnScreen({1, 5}));

    ASSERT_TRUE(game.StepUntil(App::LevelShown, 600));
    status = Status({240, 1234.5, 0.75});
    EXPECT_EQ(status["scene"], Platform::SceneManager::GetActiveScene().name());
    EXPECT_EQ(status["level"], 1);
    EXPECT_EQ(status["state"], "Game");
    EXPECT_EQ(status["frames"], 240);
    EXPECT_EQ(status["firstLevelFrameMs"], 1234.5);
    EXPECT_EQ(status["frameMs"], 0.75);

    const std::optional<Platform::Vector2> cell = App::CellCentreOnScreen({1, 5});
    ASSERT_TRUE(cell);
    EXPECT_TRUE(OnScreen(*cell)) << cell->x << ", " << cell->y;
    EXPECT_EQ(cell->x, App::LocateCell({1, 5})->centre.x);
    EXPECT_FALSE(App::CellCentreOnScreen({-1, 0}));
    EXPECT_FALSE(App::CellCentreOnScreen({1, 1000}));
    EXPECT_FALSE(App::ButtonCentreOnScreen("Continue"));
    EXPECT_FALSE(App::ButtonCentreOnScreen("No such caption"));

    // C completes the level; the end screen's button shows half a second later.
    game.PressKey(Platform::KeyCode::C);
    std::optional<Platform::Vector2> button;
    ASSERT_TRUE(game.StepUntil(
        [&] {
            button = App::ButtonCentreOnScreen("Continue");
            return button.has_value();
        },
        120));
    EXPECT_EQ(Status()["state"], "LevelComplete");
    EXPECT_TRUE(OnScreen(*button));

    game.FingerDown(*button);
    game.Step();
    game.FingerUp();
    ASSERT_TRUE(game.StepUntil(
        [] { return App::LevelShown() && Game::CustomSceneManager::CurrentLevelNo() == 2; }, 600));
    EXPECT_EQ(Status()["level"], 2);

    // A new run on the same folder, the first one never told to pause or quit.
    const std::filesystem::path dataDir = game.dataDir();
    HeadlessGame relaunched;
    Platform::PersistentData::SetPath(dataDir);
    App::InstallGame();
    ASSERT_TRUE(relaunched.Boot(App::kFirstScene));
    ASSERT_TRUE(relaunched.StepUntil(App::LevelShown, 600));
    EXPECT_EQ(Game::CustomSceneManager::CurrentLevelNo(), 2);
}

}  // namespace
