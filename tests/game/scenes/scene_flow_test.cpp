// The launch and the level loads: preload scene, the saved level, the loading screen and its
// bar, the scene played for level numbers past the list, restarting a scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "game/content/content_module.h"
#include "game/content/level_scene.h"
#include "game/content/scene_flow_templates.h"
#include "game/game_module.h"
#include "game/level/level_controller.h"
#include "game/level/level_file.h"
#include "game/level/running_level.h"
#include "game/scenes/custom_scene_manager.h"
#include "game/scenes/loading_ui_mono.h"
#include "game/scenes/preload_mono.h"
#include "game/scenes/scene_loader_mono.h"
#include "korvan/korvan_setup.h"
#include "korvan/save/save_utils.h"
#include "korvan/scenemanager/scene_list.h"
#include "platform/app/application.h"
#include "platform/graphics/render_settings.h"
#include "platform/object/game_object.h"
#include "platform/resources/instantiate.h"
#include "platform/scene/scene_manager.h"
#include "platform/time/time.h"
#include "platform/ui/text.h"
#include "support/headless_game.h"
#include "support/source_dir.h"

namespace Game {
namespace {

using Platform::GameObject;
using Platform::SceneManager;

std::string LevelScene(int sceneNo) {
    return LevelScenePath(LevelFileOfScene(sceneNo));
}

// Writes down, after each frame's routines, the bar and whether the new scene is in yet.
class BarWatch : public Platform::Script {
public:
    struct Reading {
        float fill;
        std::string scene;
    };
    std::vector<Reading>* readings = nullptr;
    Platform::Ref<Platform::Image> bar;

protected:
    void LateUpdate() override {
        readings->push_back({bar->fillAmount(), SceneManager::GetActiveScene().path()});
    }
};

class SceneFlowTest : public TestSupport::GameTest {
protected:
    SceneFlowTest() {
        // The list names level files relative to the project folder, as the app runs.
        std::filesystem::current_path(TestSupport::SourceDir());
        Platform::RenderSettings::Reset();
        // A store left over from an earlier test would write into that test's folder.
        Korvan::Save::SaveUtils::Reset();
        Korvan::InstallProgramStartHooks(&Game::RegisterComponents);
        RegisterContent();
        RegisterSceneFlowContent();
    }
    ~SceneFlowTest() override {
        std::filesystem::current_path(workingFolder_);
        Platform::RenderSettings::Reset();
    }

    bool StepUntilScene(const std::string& path, float dt = 1.0f / 60) {
        return game.StepUntil([&] { return SceneManager::GetActiveScene().path() == path; }, 600,
                              dt);
    }

private:
    std::filesystem::path workingFolder_ = std::filesystem::current_path();
};

TEST_F(SceneFlowTest, FirstLaunchWaitsHalfASecondInThePreloadSceneThenPlaysLevel1) {
    ASSERT_TRUE(game.Boot(kPreloadScene));
    EXPECT_EQ(Platform::Application::targetFrameRate(), 60);
    EXPECT_EQ(CustomSceneManager::CurrentLevelNo(), 0);

    constexpr float dt = 0.1f;
    int frames = 0;
    while (!GameObject::Find("SceneLoader") && frames < 100) {
        game.Step(1, dt);
        ++frames;
    }
    EXPECT_EQ(frames, 5);  // 0.5 s of frames of 0.1 s
    EXPECT_EQ(SceneManager::GetActiveScene().path(), kPreloadScene);
    EXPECT_EQ(CustomSceneManager::CurrentLevelNo(), 1);

    ASSERT_TRUE(StepUntilScene(LevelScene(1), dt));
    EXPECT_TRUE(RunningLevel().get());
    EXPECT_FALSE(game.log().Contains(Platform::LogLevel::Error, ""));
}

// A stored last unlocked level, and the level a launch plays for it (a damaged value below 1
// plays level 1 rather than looking for a scene that cannot exist).
class StoredLevelTest : public SceneFlowTest,
                        public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(StoredLevelTest, ALaunchPlaysTheStoredLastUnlockedLevel) {
    const auto [stored, played] = GetParam();
    CustomSceneManager::LastUnlockedLevel.SetV(stored);
    ASSERT_TRUE(Korvan::Save::SaveUtils::SaveAll());
    ASSERT_TRUE(std::filesystem::exists(Korvan::Save::SaveUtils::GetFilePath("game_save", 1)));

    // The boot starts the store afresh, so the value comes from the file.
    ASSERT_TRUE(game.Boot(kPreloadScene));
    ASSERT_TRUE(StepUntilScene(LevelScene(played)));
    EXPECT_EQ(CustomSceneManager::CurrentLevelNo(), played);
}

INSTANTIATE_TEST_SUITE_P(Stored, StoredLevelTest,
                         testing::Values(std::pair{3, 3}, std::pair{0, 1}, std::pair{-4, 1}));

TEST_F(SceneFlowTest, TheBarCoversAQuarterWhileLoadingAndIsFullWhenTheScreenGoes) {
    ASSERT_TRUE(game.Boot(kPreloadScene));
    ASSERT_TRUE(game.StepUntil([] { return GameObject::Find("LoadingUI") != nullptr; }));
    GameObject* screen = GameObject::Find("LoadingUI");
    std::vector<BarWatch::Reading> readings;
    auto* watch = screen->AddScript<BarWatch>();
    watch->readings = &readings;
    watch->bar = screen->GetScript<LoadingUIMono>()->bar;
    Platform::Ref<GameObject> screenRef = screen;

    ASSERT_TRUE(game.StepUntil([&] { return !screenRef; }));
    EXPECT_EQ(GameObject::Find("SceneLoader"), nullptr);
    ASSERT_GE(readings.size(), 2u);
    float previous = 0;
    int framesAfterTheLoad = 0;
    for (const BarWatch::Reading& r : readings) {
        if (r.scene == LevelScene(1)) {
            ++framesAfterTheLoad;
        } else {
            EXPECT_LE(r.fill, 0.25f);
        }
        EXPECT_GE(r.fill, previous);
        previous = r.fill;
    }
    EXPECT_EQ(readings.back().fill, 1.0f);
    EXPECT_EQ(readings.back().scene, LevelScene(1));
    // Half a second of 1/60 s frames once the scene is in, the frame that sees it full, and the
    // screen's fade over the new scene.
    EXPECT_NEAR(framesAfterTheLoad,
                (SceneLoaderMono::kFillSeconds + SceneLoaderMono::kFadeSeconds) * 60 + 1, 1);
}

// How see-through the loading screen is now: its backdrop's drawn alpha.
float LoadingOpacity() {
    const GameObject* screen = GameObject::Find("LoadingUI");
    if (screen == nullptr) return 0;
    return screen->transform()
        ->Find("Backdrop")
        ->gameObject()
        ->GetScript<Platform::Image>()
        ->drawColor()
        .a;
}

TEST_F(SceneFlowTest, TheLaunchShowsTheTitleFromItsFirstFrameAndTheLoadingScreenTakesOverUnfaded) {
    ASSERT_TRUE(game.Boot(kPreloadScene));
    const GameObject* splash = GameObject::Find(kSplashScreen);
    ASSERT_NE(splash, nullptr);
    bool titled = false;
    for (const Platform::Text* text : splash->GetScriptsInChildren<Platform::Text>())
        titled = titled || text->text == kGameTitle;
    EXPECT_TRUE(titled);
    ASSERT_TRUE(game.StepUntil([] { return GameObject::Find("LoadingUI") != nullptr; }));
    EXPECT_EQ(LoadingOpacity(), 1.0f);
}

TEST_F(SceneFlowTest, BetweenLevelsTheLoadingScreenFadesInAndOutInsteadOfCutting) {
    ASSERT_TRUE(game.Boot(LevelScene(2)));
    game.Step();
    CustomSceneManager::LoadLevel(3);
    game.Step(2);
    const float early = LoadingOpacity();
    EXPECT_GT(early, 0.0f);
    EXPECT_LT(early, 0.5f);
    EXPECT_EQ(SceneManager::GetActiveScene().path(), LevelScene(2));
    ASSERT_TRUE(StepUntilScene(LevelScene(3)));
    EXPECT_EQ(LoadingOpacity(), 1.0f);
    // Over the new level the screen thins out frame by frame, then goes.
    float last = 1;
    bool faded = false;
    ASSERT_TRUE(game.StepUntil([&] {
        const float now = LoadingOpacity();
        EXPECT_LE(now, last);
        faded = faded || (now > 0 && now < 0.9f);
        last = now;
        return GameObject::Find("LoadingUI") == nullptr;
    }));
    EXPECT_TRUE(faded);
}

TEST_F(SceneFlowTest, LevelsPastTheListKeepTheirNumberAndPlayALaterSceneAgain) {
    ASSERT_TRUE(game.Boot([] {}));
    CustomSceneManager::LoadLevel(21);
    EXPECT_EQ(CustomSceneManager::CurrentLevelNo(), 21);
    ASSERT_TRUE(StepUntilScene(LevelScene(11)));

    // The manager went with the scene it lived in; the next load makes a new one.
    game.Step(40);
    CustomSceneManager::LoadLevel(30);
    ASSERT_TRUE(StepUntilScene(LevelScene(5)));
    EXPECT_EQ(CustomSceneManager::CurrentLevelNo(), 30);
}

TEST_F(SceneFlowTest, ALevelOfTheListOpenedFromItsFilePlaysUnderItsNumber) {
    ASSERT_TRUE(game.Boot(LevelScenePath("./assets/levels/../levels/level_07.json")));
    EXPECT_EQ(CustomSceneManager::CurrentLevelNo(), 7);
    EXPECT_EQ(SceneOfLevelFile("assets/levels/tutorial_01.json"), 1);
    EXPECT_EQ(SceneOfLevelFile("assets/levels/level_01.json"), 0);  // not in the list
}

TEST_F(SceneFlowTest, ReloadSceneRebuildsTheActiveSceneAtOnceWithoutALoadingScreen) {
    ASSERT_TRUE(game.Boot(LevelScene(2)));
    Platform::Ref<LevelController> before = RunningLevel().get();
    ASSERT_TRUE(before);
    CustomSceneManager::ReloadScene();
    game.Step();
    EXPECT_FALSE(before);
    EXPECT_TRUE(RunningLevel().get());
    EXPECT_EQ(SceneManager::GetActiveScene().path(), LevelScene(2));
    EXPECT_EQ(GameObject::Find("LoadingUI"), nullptr);
}

TEST_F(SceneFlowTest, PowerVRDevicesLoseAntiAliasingWhateverTheCase) {
    EXPECT_TRUE(PreloadMono::IsPowerVR("PowerVR Rogue GE8320"));
    EXPECT_TRUE(PreloadMono::IsPowerVR("Imagination POWERVR Series8XE"));
    EXPECT_FALSE(PreloadMono::IsPowerVR("Mali-G76"));
    EXPECT_FALSE(PreloadMono::IsPowerVR("Power VR"));

    Platform::Application::SetGraphicsDeviceName("imagination powervr rogue");
    ASSERT_GT(Platform::RenderSettings::antiAliasing(), 0);
    ASSERT_TRUE(game.Boot(kPreloadScene));
    EXPECT_EQ(Platform::RenderSettings::antiAliasing(), 0);
}

TEST_F(SceneFlowTest, EveryLevelOfTheListIsAPlayableLevelFile) {
    ASSERT_TRUE(game.Boot([] {}));
    CustomSceneManager* manager = CustomSceneManager::Instance();
    ASSERT_NE(manager, nullptr);
    auto* list = manager->sceneList->GetScript<Korvan::SceneManager::SceneList>();
    ASSERT_EQ(list->GetSceneCount(), kLevelSceneCount);
    int n = 0;
    for (Korvan::SceneManager::SceneNode* node : list->Iterate()) {
        ++n;
        EXPECT_EQ(node->sceneRef.scenePath, LevelScene(n));
        LevelFileResult file = LoadLevelFile(LevelFileOfScene(n));
        EXPECT_TRUE(file.ok()) << file.error;
    }
}

}  // namespace
}  // namespace Game
