// The framework's program-start hook: whatever one run left in the framework's registries, the
// next boot in the same process starts from their start state, and with the bridge's release
// hook in place.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <typeindex>

#include "korvan/bridge/game_object_entity.h"
#include "korvan/bridge/game_object_entity_comp.h"
#include "korvan/cheat/cheat_manager.h"
#include "korvan/core/hash_helper.h"
#include "korvan/ecs/component_pool.h"
#include "korvan/ecs/tag.h"
#include "korvan/korvan_setup.h"
#include "korvan/save/save_utils.h"
#include "korvan/tutorial/tutorial_utils.h"
#include "support/headless_game.h"

namespace Korvan {
namespace {

// A save object some earlier run loaded.
struct Leftover : Save::ISerializedData {
    // The overrides do nothing because the test only asks whether an object is cached under this
    // type.
    void SetApplicationVersionAtLastSave(std::string) override {}
    int CurrentFileIdx() const override { return 0; }
    void SetCurrentFileIdx(int) override {}
    void OnBeforeSave() override {}
    Save::SaveSettingsAttribute SaveSettings() const override { return {}; }
    Save::SaveJson ToJson() const override { return {}; }
};

void LeaveSomethingInEveryRegistry() {
    // Order matters here: "earlier" takes the first number, so "run" gets a later one and can only
    // come back as 1 from an emptied registry.
    Ecs::Tag::Hash("earlier");
    Ecs::Tag::Hash("run");
    Cheat::CheatManager::scannedObjects.emplace_back();
    Core::HashHelper::hashes["earlier"] = 7;
    Tutorial::TutorialUtils::disabledComps["earlier"] = std::any(1);
    Bridge::GameObjectEntity::spawnedEntities.emplace_back();
    Save::SaveUtils::cache.Set(typeid(Leftover), std::make_unique<Leftover>());
    // Clearing the hook by hand means the final check can pass only if the next boot puts it back.
    Ecs::ComponentPool<Bridge::GameObjectEntityComp>::Reset = nullptr;
}

// The inner scope ends the first game before the second is made, as two runs in one process would
// follow each other. The hooks are installed again for the second game, before its Boot().
TEST(ProgramStart, EveryBootStartsTheFrameworkRegistriesAfresh) {
    {
        TestSupport::HeadlessGame earlier;
        InstallProgramStartHooks();
        ASSERT_TRUE(earlier.Boot([] {}));
        LeaveSomethingInEveryRegistry();
    }
    TestSupport::HeadlessGame game;
    InstallProgramStartHooks();
    ASSERT_TRUE(game.Boot([] {}));

    // Had the tags survived, "run" would still have its number from the first run, behind
    // "earlier".
    EXPECT_EQ(Ecs::Tag::Hash("run"), 1);
    EXPECT_TRUE(Cheat::CheatManager::scannedObjects.empty());
    EXPECT_TRUE(Core::HashHelper::hashes.empty());
    EXPECT_TRUE(Tutorial::TutorialUtils::disabledComps.empty());
    EXPECT_TRUE(Bridge::GameObjectEntity::spawnedEntities.empty());
    EXPECT_FALSE(Save::SaveUtils::cache.ContainsKey(typeid(Leftover)));
    // Compares function pointers, so another function in the slot would fail as well as null.
    EXPECT_EQ(Ecs::ComponentPool<Bridge::GameObjectEntityComp>::Reset,
              &Bridge::GameObjectEntityComp::Reset);
}

}  // namespace
}  // namespace Korvan
