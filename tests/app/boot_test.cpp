// The app's boot: the framework's start-up hooks run in order and leave the persistent objects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/run.h"
#include "korvan/ecs/component_id_manager.h"
#include "korvan/ecs/world.h"
#include "platform/object/game_object.h"
#include "support/headless_game.h"

namespace {

using TestSupport::GameTest;

TEST_F(GameTest, BootCreatesThePersistentObjectsAndRegistersEveryComponent) {
    App::InstallGame();
    ASSERT_TRUE(game.Boot(App::kFirstScene));
    game.Step(3);

    EXPECT_NE(Platform::GameObject::Find("[Korvan] Auto Save"), nullptr);
    EXPECT_NE(Platform::GameObject::Find("[Korvan] FingerManagerMono"), nullptr);

    // A world can be made at once: every framework component type has its id.
    Korvan::Ecs::World world;
    EXPECT_GT(Korvan::Ecs::ComponentIdManager::NumberOfComponents(), 5);
}

TEST_F(GameTest, EveryComponentTypeTheGameUsesIsRegistered) {
    App::InstallGame();
    ASSERT_TRUE(game.Boot(App::kFirstScene));
    // Every type whose id some code of this binary asks for (the game's and the framework's:
    // the app's tests define no component types of their own).
    EXPECT_GT(Korvan::Ecs::Detail::UsedComponentTypes().size(), 40u);
    EXPECT_EQ(Korvan::Ecs::ComponentIdManager::UnregisteredUsedTypes(), std::vector<std::string>{});
    // The game's table of component types, from the cars to the cubes of the scene: 52.
    EXPECT_EQ(Korvan::Ecs::ComponentIdManager::NumberOfComponents() - 1, 52);
}

TEST_F(GameTest, TwoBootsGiveTheSameComponentIds) {
    App::InstallGame();
    ASSERT_TRUE(game.Boot(App::kFirstScene));
    const int first = Korvan::Ecs::ComponentIdManager::NumberOfComponents();
    game.engine().Shutdown();

    TestSupport::HeadlessGame second;  // wipes every registry, as a new process starts
    App::InstallGame();
    ASSERT_TRUE(second.Boot(App::kFirstScene));
    EXPECT_EQ(Korvan::Ecs::ComponentIdManager::NumberOfComponents(), first);
}

}  // namespace
