// SceneList and SceneListScriptable: lookups inside the list and the cycle of scenes after it.
#include "korvan/scenemanager/scene_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "korvan/scenemanager/scene_list_scriptable.h"
#include "platform/object/game_object.h"
#include "support/headless_game.h"

namespace Korvan::SceneManager {
namespace {

using Platform::GameObject;

// Checks which scene a level number gets, from a list of nodes in a booted headless game and from
// a plain scriptable list. Levels inside the list map straight to their scene, counted from 1;
// later ones wrap around as start + level % (count - start). The two kinds share that formula but
// not the count: a reordered scriptable list also counts its empty element 0, which brings its
// last scene into the cycle.
class SceneListTest : public TestSupport::GameTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.Boot([] {}));
    }

    // A list of `count` nodes whose scenes are named "scene_1" .. "scene_<count>".
    static SceneList* MakeList(int count) {
        GameObject* go = GameObject::Create("SceneList");
        auto* list = go->AddScript<SceneList>();
        for (int n = 1; n <= count; ++n) {
            // Parenting is the only link between a node and its list, so the order of creation
            // here becomes the scene numbering.
            auto* node = GameObject::Create("Node", go->transform())->AddScript<SceneNode>();
            node->sceneRef.scenePath = "scene_" + std::to_string(n);
        }
        return list;
    }
};

TEST_F(SceneListTest, LevelNumbersPastTheListCycleThroughItsLaterScenes) {
    struct Case {
        int count, repeatStart, level, scene;
    };
    // With 20 scenes and start 5 the period is 15: level 21 gives 5 + 21 % 15 = 11 and level 30
    // gives 5 + 0 = 5, so scene 20 comes up only as level 20. Start -1 means count / 3: for 9
    // scenes that is 3, and level 10 gives 3 + 10 % 6 = 7.
    const std::vector<Case> cases = {
        {20, 5, 1, 1},   {20, 5, 20, 20}, {20, 5, 21, 11}, {20, 5, 29, 19}, {20, 5, 30, 5},
        {20, 5, 35, 10}, {20, 5, 44, 19}, {20, 5, 45, 5},  {9, -1, 10, 7},  {9, -1, 9, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.count << " scenes, start " << c.repeatStart << ", level " << c.level);
        SceneList* list = MakeList(c.count);
        SceneNode* node = list->GetSceneRepeat(c.level, c.repeatStart);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->sceneRef.scenePath, "scene_" + std::to_string(c.scene));
        // levelNo is the scene's place in the list, not the level asked for: level 21 yields 11.
        EXPECT_EQ(node->levelNo, c.scene);
    }
}

TEST_F(SceneListTest, ScenesOutsideTheListAndListsWithoutACycleGiveNone) {
    SceneList* list = MakeList(4);
    EXPECT_EQ(list->GetSceneCount(), 4);
    EXPECT_EQ(list->GetScene(0), nullptr);
    EXPECT_EQ(list->GetScene(5), nullptr);
    // Four scenes with the repeat start 5 leave nothing to cycle through.
    EXPECT_EQ(list->GetSceneRepeat(6, 5), nullptr);
    EXPECT_TRUE(game.log().Contains(Platform::LogLevel::Error, "No scene for level 6"));

    std::vector<std::string> walked;
    for (SceneNode* node : list->Iterate()) walked.push_back(node->sceneRef.scenePath);
    EXPECT_EQ(walked, (std::vector<std::string>{"scene_1", "scene_2", "scene_3", "scene_4"}));
}

TEST(SceneListScriptableTest, ReorderedListsKeepLevelNAtElementNAndCycleIncludingTheLast) {
    SceneListScriptable original{{{"a"}, {"b"}, {"c"}, {"d"}, {"e"}, {"f"}}};
    // The order holds zero-based indices into the original, so 5 puts "f" first. An empty element
    // goes in front, which makes seven elements out of six and lets level N index element N
    // directly.
    SceneListScriptable reordered = original.ChangeLevelOrder({5, 4, 3, 2, 1, 0});
    ASSERT_EQ(reordered.scenes.size(), 7u);
    EXPECT_EQ(reordered.scenes[0].scenePath, "");
    EXPECT_EQ(reordered.GetScene(1, 2), "f");
    EXPECT_EQ(reordered.GetScene(6, 2), "a");
    // Seven elements, start 2: a period of 5 over elements 2 .. 6, the last one included.
    std::vector<std::string> cycle;
    for (int level = 7; level <= 12; ++level) cycle.push_back(reordered.GetScene(level, 2));
    EXPECT_EQ(cycle, (std::vector<std::string>{"c", "b", "a", "e", "d", "c"}));
    // -1 starts at count / 3: 7 / 3 = 2.
    EXPECT_EQ(reordered.GetScene(7, -1), "c");
}

}  // namespace
}  // namespace Korvan::SceneManager
