// Loading scenes: progress of an asynchronous load, the swap at the end of a frame, kept objects.
#include "platform/scene/scene_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/object/script.h"
#include "platform/time/time.h"
#include "support/headless_game.h"
#include "support/traced_script.h"

using namespace Platform;
using SceneTest = TestSupport::GameTest;
using TestSupport::Trace;
using TestSupport::Traced;

namespace {

// Notes the progress once per frame until the load is done. The shared pointer is held by value,
// so the operation stays alive across the yields. The check comes before the note, so the final
// value of 1 is not recorded.
Enumerator WatchLoad(std::shared_ptr<AsyncOperation> load, std::vector<float>* seen) {
    while (!load->isDone()) {
        seen->push_back(load->progress());
        co_yield nullptr;
    }
}

}  // namespace

TEST_F(SceneTest, AnAsyncLoadRisesOverFramesAndSwapsAtTheEndOfOne) {
    Trace trace;
    std::vector<std::string> builtPaths;
    SceneManager::RegisterScene("Levels/First", [&](const std::string&) {
        GameObject::Create("Old")->AddScript<Traced<>>(&trace, "Old", TestSupport::kOnDestroy);
        GameObject* keeper = GameObject::Create("Keeper");
        // Traces its destruction too: survival shows as the absence of "Keeper.OnDestroy" in the
        // trace after the swap.
        keeper->AddScript<Traced<>>(&trace, "Keeper", TestSupport::kOnDestroy);
        keeper->AddScript<TestSupport::Hooks>(nullptr);
        DontDestroyOnLoad(keeper);
    });
    SceneManager::RegisterScenePrefix("Levels/", [&](const std::string& path) {
        // The builder receives the full path, which lets one prefix registration serve several
        // scenes; the list also shows when it ran and how often.
        builtPaths.push_back(path);
        GameObject::Create("New")->AddScript<Traced<>>(&trace, "New",
                                                       TestSupport::kAwake | TestSupport::kUpdate);
    });
    ASSERT_TRUE(game.Boot("Levels/First"));  // the exact registration wins over the prefix
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "First");
    EXPECT_TRUE(builtPaths.empty());

    // Has a folder and an extension, both of which the scene's name drops later on, while its path
    // keeps them.
    std::shared_ptr<AsyncOperation> load = SceneManager::LoadSceneAsync("Levels/level_07.json");
    std::vector<float> seen;
    // Run on the kept object, the routine outlives the swap and ends by itself in frame 5, when it
    // finds the load done. Its first note is made here, before a frame has passed.
    GameObject::Find("Keeper")->GetScript<TestSupport::Hooks>()->StartCoroutine(
        WatchLoad(load, &seen));
    EXPECT_FLOAT_EQ(load->progress(), 0);

    // Each of these frames adds 0.25, so three of them give 0.75.
    game.Step(3);
    EXPECT_FALSE(load->isDone());
    EXPECT_FLOAT_EQ(load->progress(), 0.75f);
    EXPECT_NE(GameObject::Find("Old"), nullptr);
    // Nothing has been torn down or built yet: the old scene stays whole until the load completes.
    EXPECT_EQ(trace.Joined(), "");

    // The fourth frame brings the progress to 1 and makes the swap before Step returns.
    game.Step();
    EXPECT_TRUE(load->isDone());
    EXPECT_FALSE(load->failed());
    EXPECT_FLOAT_EQ(load->progress(), 1);
    EXPECT_EQ(trace.Joined(), "Old.OnDestroy New.Awake");  // unloaded, then built and woken
    EXPECT_EQ(builtPaths, (std::vector<std::string>{"Levels/level_07.json"}));
    Scene active = SceneManager::GetActiveScene();
    EXPECT_EQ(active.name(), "level_07");
    EXPECT_EQ(active.path(), "Levels/level_07.json");
    // The kept object is not counted here, as it now belongs to the "DontDestroyOnLoad" scene.
    ASSERT_EQ(active.rootCount(), 1);
    EXPECT_EQ(active.GetRootGameObjects()[0]->name(), "New");
    GameObject* keeper = GameObject::Find("Keeper");
    ASSERT_NE(keeper, nullptr);
    EXPECT_TRUE(keeper->keptAcrossLoads());
    EXPECT_EQ(keeper->scene().name(), "DontDestroyOnLoad");
    EXPECT_TRUE(active.isLoaded());

    trace.Clear();
    game.Step();
    EXPECT_EQ(trace.Joined(), "New.Update");  // per-frame callbacks from the next frame on
    // The watching routine saw the bar rise frame by frame.
    EXPECT_EQ(seen, (std::vector<float>{0, 0, 0.25f, 0.5f, 0.75f}));
}

TEST_F(SceneTest, LoadSceneSwapsAtTheEndOfTheCurrentFrame) {
    std::vector<std::string> seenInLateUpdate;
    SceneManager::RegisterScene("A", [&](const std::string&) {
        GameObject::Create("InA")->AddScript<TestSupport::Hooks>(
            [](TestSupport::Hooks&) {
                // The first hook asks for the swap in frame 1; the second hook then looks at the
                // active scene later in that same frame.
                if (Time::frameCount() == 1) SceneManager::LoadScene("B");
            },
            [&](TestSupport::Hooks&) {
                seenInLateUpdate.push_back(SceneManager::GetActiveScene().name());
            });
    });
    SceneManager::RegisterScene("B", [](const std::string&) { GameObject::Create("InB"); });
    game.Boot("A");
    game.Step();
    // One entry, "A": the request had not taken effect by then, and the hook went away with its
    // object in the swap.
    EXPECT_EQ(seenInLateUpdate, (std::vector<std::string>{"A"}));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "B");
    EXPECT_EQ(GameObject::Find("InA"), nullptr);
    EXPECT_NE(GameObject::Find("InB"), nullptr);
}

TEST_F(SceneTest, UnknownPathsAreRefusedAndANewerRequestWins) {
    SceneManager::RegisterScene("A", [](const std::string&) { GameObject::Create("InA"); });
    SceneManager::RegisterScene("B", [](const std::string&) { GameObject::Create("InB"); });
    SceneManager::RegisterScene("C", [](const std::string&) { GameObject::Create("InC"); });
    game.Boot("A");

    SceneManager::LoadScene("Nowhere");
    // A refused load still returns an operation, already done and marked as failed, so a caller
    // that polls isDone does not wait forever. The log count of 2 is one message for each of the
    // two calls.
    std::shared_ptr<AsyncOperation> lost = SceneManager::LoadSceneAsync("Nowhere");
    EXPECT_TRUE(lost->isDone());
    EXPECT_TRUE(lost->failed());
    EXPECT_EQ(game.log().Count("Scene 'Nowhere' can't be loaded"), 2);
    // Gives a wrongly queued load a frame in which to take effect.
    game.Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "A");

    // One frame takes this load only part of the way, so it is still pending when C is asked for.
    std::shared_ptr<AsyncOperation> first = SceneManager::LoadSceneAsync("B");
    game.Step();
    SceneManager::LoadScene("C");  // replaces the pending load of B
    game.Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "C");
    // The replaced load also counts as done, although B was never built; otherwise a routine
    // watching it would never end.
    EXPECT_TRUE(first->isDone());
    EXPECT_EQ(GameObject::Find("InB"), nullptr);
}
