// Entity pools: reuse with the authored values written again, reuse order, one pool per
// template, fresh pools per scene, and objects that end while pooled.
#include "korvan/bridge/pool_manager.h"

#include <gtest/gtest.h>

#include "korvan/bridge/bridge_test_support.h"
#include "korvan/bridge/entity_lookups.h"
#include "korvan/bridge/game_object_entity_pool.h"
#include "platform/object/ref.h"
#include "platform/resources/template.h"
#include "platform/scene/scene_manager.h"

namespace Korvan::Bridge::Testing {
namespace {

using Ecs::Entity;
using Platform::GameObject;
using Platform::Ref;
using Platform::Template;
using Platform::Vector3;
using Creation = GameObjectEntityCreation;

// Checks pools that keep a released object and hand it out again under a new entity. Both
// templates build a car with a GameObjectEntity and one authored speed, and they serve as the keys
// by which GetPool finds a pool. Destroying a pooled entity puts its object back, and the next
// InstantiatePooled call for that template takes it out, wakes it and writes the authored values
// again.
const Template kSpark("Spark", [] { return MakeCar("Spark", 5); });
const Template kSmoke("Smoke", [] { return MakeCar("Smoke", 1); });

TEST_F(BridgeTest, APooledObjectIsReusedWithItsAuthoredValuesWrittenAgain) {
    game.Boot([] {});
    const Entity first = Creation::InstantiatePooled(*world, kSpark);
    ASSERT_TRUE(first.IsAlive());
    GameObject* go = GetGameObject(first);
    GameObjectEntity* goe = go->GetScript<GameObjectEntity>();
    EXPECT_EQ(goe->pool, PoolManager::GetPool(kSpark));
    // Changed so that a reused object carrying over old state would show 99 and not the authored
    // 5.
    first.GetComponent<SpeedComp>().speed = 99;

    first.Destroy();
    game.Step();
    Ref<GameObject> kept = go;
    ASSERT_TRUE(kept);
    // The released object is switched off but not destroyed, and it has no entity while it waits.
    EXPECT_FALSE(go->activeSelf());
    EXPECT_TRUE(goe->entity.IsNull());
    // A pooled object keeps its authoring script, unlike one bound the ordinary way, because the
    // script is read again at each reuse.
    EXPECT_NE(go->GetScript<SpeedSerialized>(), nullptr);

    const Entity second = Creation::InstantiatePooled(*world, kSpark, Vector3{3, 0, 7},
                                                      Platform::Quaternion::identity());
    ASSERT_TRUE(second.IsAlive());
    // The object is the same but the entity is new, so an old handle stays dead and does not come
    // to mean the reused object.
    EXPECT_FALSE(first.IsAlive());
    EXPECT_NE(second, first);
    EXPECT_EQ(GetGameObject(second), go);
    EXPECT_TRUE(go->activeSelf());
    EXPECT_EQ(second.GetComponent<SpeedComp>().speed, 5);
    EXPECT_EQ(go->transform()->position(), Vector3(3, 0, 7));
    EXPECT_EQ(goe->pool, PoolManager::GetPool(kSpark));
}

TEST_F(BridgeTest, TheLastReleasedIsReusedFirstAndTemplatesNeverShare) {
    game.Boot([] {});
    const Entity a = Creation::InstantiatePooled(*world, kSpark);
    const Entity b = Creation::InstantiatePooled(*world, kSpark);
    GameObject* aObject = GetGameObject(a);
    GameObject* bObject = GetGameObject(b);
    a.Destroy();
    b.Destroy();
    // Both objects are available straight away, with no step in between.
    EXPECT_EQ(PoolManager::GetPool(kSpark)->availableViews.size(), 2u);

    const Entity smoke = Creation::InstantiatePooled(*world, kSmoke);
    EXPECT_NE(GetGameObject(smoke), aObject);
    EXPECT_NE(GetGameObject(smoke), bObject);
    EXPECT_NE(PoolManager::GetPool(kSmoke), PoolManager::GetPool(kSpark));

    // Released in the order a, b, they come back as b, then a. The third call finds the pool empty
    // and makes a new object.
    EXPECT_EQ(GetGameObject(Creation::InstantiatePooled(*world, kSpark)), bObject);
    EXPECT_EQ(GetGameObject(Creation::InstantiatePooled(*world, kSpark)), aObject);
    GameObject* fresh = GetGameObject(Creation::InstantiatePooled(*world, kSpark));
    EXPECT_NE(fresh, aObject);
    EXPECT_NE(fresh, bObject);
}

TEST_F(BridgeTest, AnotherSceneStartsWithAFreshEmptyPoolManager) {
    Platform::SceneManager::RegisterScene("Tests/Other", [](const std::string&) {});
    game.Boot([] {});
    // Leaves one released object in one pool, so there is something that could wrongly carry over
    // to the next scene.
    Creation::InstantiatePooled(*world, kSpark).Destroy();
    PoolManager* before = PoolManager::Instance();
    EXPECT_EQ(before->gameObject()->name(), "PoolManager");
    EXPECT_EQ(before->poolMap.size(), 1u);
    Ref<PoolManager> old = before;

    Platform::SceneManager::LoadScene("Tests/Other");
    game.Step();
    // The manager belongs to the scene and ends with it, so pointers to it or its pools must not
    // be kept across a scene load.
    EXPECT_FALSE(old);
    PoolManager* after = PoolManager::Instance();
    EXPECT_TRUE(after->poolMap.empty());
    EXPECT_TRUE(PoolManager::GetPool(kSpark)->availableViews.empty());
}

TEST_F(BridgeTest, APooledObjectDestroyedWithItsEntityIsNotReused) {
    game.Boot([] {});
    const Entity e = Creation::InstantiatePooled(*world, kSpark);
    GameObject* go = GetGameObject(e);
    // Destroying the object itself, not its entity, ends both and returns nothing to the pool.
    Platform::Object::Destroy(go);
    game.Step();
    EXPECT_FALSE(e.IsAlive());
    EXPECT_TRUE(PoolManager::GetPool(kSpark)->availableViews.empty());

    // Released, then destroyed while waiting in the pool.
    const Entity f = Creation::InstantiatePooled(*world, kSpark);
    Ref<GameObject> released = GetGameObject(f);
    f.Destroy();
    // The object is already in the pool when it is destroyed. The next request must pass over it
    // and make a new one, which is why g has to be alive and active.
    Platform::Object::Destroy(released.get());
    game.Step();
    const Entity g = Creation::InstantiatePooled(*world, kSpark);
    ASSERT_TRUE(g.IsAlive());
    EXPECT_FALSE(released);
    EXPECT_TRUE(GetGameObject(g)->activeSelf());
}

TEST_F(BridgeTest, ATemplateWithoutAGameObjectEntityCannotBePooled) {
    const Template bare("Bare", [] { return GameObject::Create("Bare"); });
    game.Boot([] {});
    // Without a GameObjectEntity there is nothing to bind or to link to a pool, so the call gives
    // null and logs an error that names the template.
    EXPECT_TRUE(Creation::InstantiatePooled(*world, bare).IsNull());
    EXPECT_TRUE(game.log().Contains(Platform::LogLevel::Error, "\"Bare\" has no GameObjectEntity"));
}

}  // namespace
}  // namespace Korvan::Bridge::Testing
