// The level controller through real level scenes: a level file becomes a running level, the
// frame order's pause gate and fixed-step count, the cheat registrations and their removal,
// a level without settings, a refused file.
#include "game/level/level_controller.h"

#include <gtest/gtest.h>

#include "game/cars/car_comp.h"
#include "game/content/hit_effect.h"
#include "game/level/level_settings_mono.h"
#include "game/level/level_test_support.h"
#include "game/level/running_level.h"

#include "korvan/bridge/game_object_entity.h"
#include "korvan/bridge/game_object_entity_creation.h"
#include "korvan/bridge/transform_comp.h"
#include "korvan/cheat/cheat_manager.h"
#include "korvan/ecs/tag.h"
#include "korvan/lifetime/destroy_later_comp.h"
#include "platform/object/game_object.h"
#include "platform/scene/scene_manager.h"

namespace Game::Testing {
namespace {

using Korvan::Bridge::TransformComp;
using Korvan::Cheat::CheatManager;
using Korvan::Ecs::Entity;

// A system with a development shortcut of its own.
class ShortcutSystem : public Korvan::Ecs::SystemBase {
public:
    bool triggered = false;
    KORVAN_REFLECT(ShortcutSystem,
                   KORVAN_FIELD_ATTR(triggered,
                                     Korvan::Cheat::CheatTriggerAttribute{{Platform::KeyCode::T}}));
};

bool Registered(const void* object) {
    for (const auto& record : CheatManager::scannedObjects)
        if (record.trackedObject.instance == object) return true;
    return false;
}

TEST_F(LevelTest, ALevelFileBecomesARunningLevel) {
    ASSERT_TRUE(BootLevel(FixtureLevel("parked_cars.json")));
    game.Step();

    // Camera, grid, five road pieces, three cars, a marker and the HUD are in the scene; the
    // grid, the road pieces, the cars, the marker and the HUD are bound.
    EXPECT_TRUE(game.log().Contains("Number Of Entities: 11"));
    Korvan::Grid::GridComp& board = grid();
    EXPECT_EQ(board.description().size, (Platform::Vector2Int{4, 12}));
    // The board lies on the ground, lines side by side along x, rows running up the road (+z).
    EXPECT_LT(Platform::Vector3::Distance(board.GridPosToWorldPos({0, 0}), {-3, 0, -11}), 1e-5f);
    EXPECT_LT(Platform::Vector3::Distance(board.GridPosToWorldPos({3, 11}), {3, 0, 11}), 1e-5f);
    // The camera shows the whole board on the portrait screen, far rows higher up.
    for (Platform::Vector2Int corner : {Platform::Vector2Int{0, 0}, {3, 0}, {0, 11}, {3, 11}}) {
        const Platform::Vector2 p = CellOnScreen(corner);
        EXPECT_TRUE(p.x > 0 && p.x < 1080 && p.y > 0 && p.y < 1920) << corner.x << "," << corner.y;
    }
    EXPECT_GT(CellOnScreen({0, 11}).y, CellOnScreen({0, 0}).y);

    int cars = 0;
    world().Q().For<CarComp, TransformComp>([&](Entity car, CarComp& comp, TransformComp& t) {
        ++cars;
        EXPECT_FALSE(comp.movingCar);
        EXPECT_FLOAT_EQ(comp.speed, 0);
        EXPECT_TRUE(comp.text);
        EXPECT_TRUE(comp.headlight);
        EXPECT_FALSE(comp.topSpeedText);
        // Each car stands on the centre of its authored cell, registered there.
        const Platform::Vector2Int cell = board.WorldPosToGridPos(t.transform->position());
        EXPECT_EQ(board.GridPosToWorldPos(cell), t.transform->position()) << car.id.idx;
        EXPECT_EQ(board.GetCell(cell), car);
    });
    EXPECT_EQ(cars, 3);
    int tagged = 0;
    world().Q(Korvan::Ecs::Tag::Hash("first_move_target")).For<CarComp>([&](CarComp&) {
        ++tagged;
    });
    EXPECT_EQ(tagged, 1);

    // The shared records, published in the world.
    EXPECT_EQ(world().GetInjection<LevelState>(), &level().levelState());
    EXPECT_EQ(world().GetInjection<LevelEvents>(), &level().levelEvents());
    EXPECT_EQ(world().GetInjection<PrefabReferences>(), level().prefabReferences.get());
    EXPECT_EQ(world().GetInjection<LevelSettings>(), &level().levelSettings());
    EXPECT_FLOAT_EQ(level().levelSettings().fakeRoadSpeed, 10);
    EXPECT_TRUE(level().prefabReferences->carPrefab.valid());
    EXPECT_TRUE(level().prefabReferences->carHitParticle.valid());
    // No waves and no moving car: the level is over in its first frame.
    EXPECT_EQ(level().levelState().state, GameState::LevelComplete);
}

TEST_F(LevelTest, ALevelWithoutSettingsHolderRunsWithNoWaves) {
    ASSERT_TRUE(
        game.Boot([] { Platform::GameObject::Create("Level")->AddScript<LevelController>(); }));
    game.Step(5);
    EXPECT_TRUE(level().levelSettings().levelParts.empty());
    EXPECT_EQ(world().GetInjection<LevelSettings>(), &level().levelSettings());
    EXPECT_EQ(world().GetInjection<PrefabReferences>(), nullptr);
}

TEST_F(LevelTest, FixedStepsOfTheFrameAreCountedBeforeItsUpdate) {
    ASSERT_TRUE(BootLevel(FixtureLevel("parked_cars.json")));
    game.Step(1, 0.07f);  // three fixed steps of 0.02 s are due
    EXPECT_EQ(level().levelState().nFixedUpdateCall, 3);
    EXPECT_EQ(level().fixedUpdateCounter, 0);
    game.Step(1, 0.005f);  // none due
    EXPECT_EQ(level().levelState().nFixedUpdateCall, 0);
}

// The destruction rules run in the frame update and in the late phase: twice per frame, once
// while paused. A hit effect's lifetime runs down that fast.
TEST_F(LevelTest, ThePauseGateStopsTheGameplayButNotTheLatePhase) {
    ASSERT_TRUE(BootLevel(FixtureLevel("parked_cars.json")));
    game.Step();
    auto framesUntilGone = [&](Entity effect) {
        for (int frames = 1; frames < 100; ++frames) {
            game.Step(1, 0.1f);
            if (!world().IsEntityAlive(effect.id)) return frames;
        }
        return -1;
    };
    Entity running =
        Korvan::Bridge::GameObjectEntityCreation::Instantiate(world(), HitEffectTemplate());
    running.GetComponent<Korvan::Misc::DestroyLaterComp>().lifeTime = 0.35f;
    // 0.25 and 0.15 in the first frame, 0.05 and -0.05 in the second, destroyed in the third.
    EXPECT_EQ(framesUntilGone(running), 3);

    level().levelState().paused = true;
    Entity paused =
        Korvan::Bridge::GameObjectEntityCreation::Instantiate(world(), HitEffectTemplate());
    paused.GetComponent<Korvan::Misc::DestroyLaterComp>().lifeTime = 0.35f;
    // One pass a frame: 0.25, 0.15, 0.05, -0.05, destroyed in the fifth.
    EXPECT_EQ(framesUntilGone(paused), 5);
}

TEST_F(LevelTest, CheatRegistrationsLiveAsLongAsTheLevel) {
    ASSERT_TRUE(BootLevel(FixtureLevel("parked_cars.json")));
    game.Step();
    EXPECT_TRUE(Registered(&level()));
    EXPECT_TRUE(Registered(&level().levelState()));
    // A system joins the registry as what it is when the level first asks for it, without a
    // registration of its own.
    ShortcutSystem& system = level().sm->Get<ShortcutSystem>();
    EXPECT_TRUE(Registered(&system));
    CheatManager::OnKeyDown(Platform::KeyCode::T);
    EXPECT_TRUE(system.triggered);

    // Key L binds scene objects that appeared after the start.
    Platform::GameObject* late = Platform::GameObject::Create("Late");
    auto* goe = late->AddScript<Korvan::Bridge::GameObjectEntity>();
    EXPECT_TRUE(goe->entity.IsNull());
    CheatManager::OnKeyDown(Platform::KeyCode::L);
    EXPECT_TRUE(world().IsEntityAlive(goe->entity.id));

    Platform::SceneManager::RegisterScene("Empty", [](const std::string&) {});
    Platform::SceneManager::LoadScene("Empty");
    game.Step(2);
    EXPECT_FALSE(RunningLevel().get());
    EXPECT_TRUE(CheatManager::scannedObjects.empty());
}

TEST_F(LevelTest, ARefusedLevelFileLeavesTheSceneEmptyWithItsMessage) {
    const std::string file = WriteLevel("two_in_one.json",
                                        R"({"grid": {"size": [3, 6], "cellSize": [2, 2]},
            "cars": [{"cell": [1, 1]}, {"cell": [1, 1]}]})");
    BootLevel(file);
    game.Step();
    EXPECT_TRUE(game.log().Contains(Platform::LogLevel::Error,
                                    file + ": cars[1].cell: cell (1, 1) already holds cars[0]"));
    EXPECT_FALSE(RunningLevel().get());
}

}  // namespace
}  // namespace Game::Testing
