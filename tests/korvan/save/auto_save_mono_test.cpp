// The persistent auto-save object in a running headless game: created at program start, kept
// across scene loads, writing the next copy on focus loss, pause and quit.
#include "korvan/save/auto_save_mono.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "korvan/save/data_entry.h"
#include "korvan/save/save_utils.h"
#include "platform/app/startup_hooks.h"
#include "platform/io/files.h"
#include "platform/io/json.h"
#include "platform/object/game_object.h"
#include "platform/scene/scene_manager.h"
#include "support/headless_game.h"

namespace fs = std::filesystem;
using Korvan::Save::AutoSaveMono;
using Korvan::Save::DataEntry;
using Korvan::Save::SaveUtils;
using Platform::GameObject;

namespace {

const DataEntry<int> lastUnlockedLevel{"last_unlocked_level", 1};

class AutoSave : public TestSupport::GameTest {
protected:
    // The hook and the scene have to be registered before Boot(), which runs the hook ahead of the
    // menu scene. The store is static and outlives each test, so it is reset here, in the hook and
    // again in TearDown().
    void SetUp() override {
        SaveUtils::Reset();
        Platform::StartupHooks::BeforeFirstSceneLoad(0, [] {
            SaveUtils::Reset();
            SaveUtils::Instantiate();
        });
        Platform::SceneManager::RegisterScene(
            "Level", [](const std::string&) { GameObject::Create("Road"); });
        ASSERT_TRUE(game.Boot([] { GameObject::Create("Menu"); }));
    }
    void TearDown() override { SaveUtils::Reset(); }

    fs::path Copy(int idx) const {
        return game.dataDir() / "KorvanGames" / "game_save" /
               ("game_save_" + std::to_string(idx) + ".data");
    }
    // Counts every entry in the save folder, temporary files included. A folder that does not
    // exist sets the error code, which ends the loop at once and gives 0.
    int CopyCount() const {
        int n = 0;
        std::error_code ec;
        for (auto it = fs::directory_iterator(Copy(0).parent_path(), ec);
             !ec && it != fs::directory_iterator(); it.increment(ec)) {
            ++n;
        }
        return n;
    }
    // Reads the first stored entry, which is the level because these tests touch no other entry. A
    // failure comes back as readable text, so the comparison that fails shows the cause.
    std::string SavedValue(int idx) const {
        auto text = Platform::Files::ReadAllText(Copy(idx));
        if (!text) return "(no copy " + std::to_string(idx) + ")";
        auto json = Platform::ParseJson(*text);
        return json ? (*json)["jsonValues"][0].get<std::string>() : "(unreadable)";
    }
};

TEST_F(AutoSave, LivesAcrossSceneLoads) {
    GameObject* autoSave = GameObject::Find("[Korvan] Auto Save");
    ASSERT_NE(autoSave, nullptr);
    EXPECT_NE(autoSave->GetScript<AutoSaveMono>(), nullptr);

    // The steps let the load finish. The menu object is gone by then, and comparing pointers shows
    // that the auto-save object is the same one, not a new one made for the new scene.
    Platform::SceneManager::LoadScene("Level");
    game.Step(2);
    EXPECT_EQ(GameObject::Find("Menu"), nullptr);
    EXPECT_EQ(GameObject::Find("[Korvan] Auto Save"), autoSave);
}

// A fresh store writes copy 1, then 2, then 0, so each trigger is checked in a file of its own:
// focus loss in 1, pause in 2, quit in 0.
TEST_F(AutoSave, WritesOnFocusLossPauseAndQuitOnly) {
    game.engine().NotifyFocus(false);
    EXPECT_EQ(CopyCount(), 0) << "nothing loaded, nothing written";

    lastUnlockedLevel.SetV(2);
    game.Step();
    game.engine().NotifyFocus(false);
    EXPECT_EQ(SavedValue(1), "{\"data\":2}");
    game.engine().NotifyFocus(true);
    game.engine().NotifyPause(false);
    EXPECT_EQ(CopyCount(), 1) << "regaining focus or resuming writes nothing";

    lastUnlockedLevel.SetV(3);
    game.engine().NotifyPause(true);
    EXPECT_EQ(SavedValue(2), "{\"data\":3}");

    lastUnlockedLevel.SetV(4);
    game.engine().Shutdown();
    EXPECT_EQ(SavedValue(0), "{\"data\":4}");
    EXPECT_EQ(CopyCount(), 3);
}

TEST_F(AutoSave, AFailedSaveLeavesTheGameRunningAndTheQuitSaveWrites) {
    lastUnlockedLevel.SetV(5);
    const fs::path root = game.dataDir() / "KorvanGames";
    // A plain file with the folder's name keeps the save folder from being created.
    Platform::Files::WriteAllTextAtomic(root, "in the way");
    game.engine().NotifyPause(true);
    EXPECT_TRUE(game.log().Contains(Platform::LogLevel::Error, "Save Failed "));
    game.Step(3);
    EXPECT_EQ(lastUnlockedLevel.V(), 5);

    Platform::Files::Remove(root);
    game.engine().Shutdown();
    // Still copy 1: the save that found no folder did not use up a place in the rotation.
    EXPECT_EQ(SavedValue(1), "{\"data\":5}");
}

}  // namespace
