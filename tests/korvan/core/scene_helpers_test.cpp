// The scene-object helpers: GameObjectPool, EasyCoroutine, KorRectTransform.
#include <gtest/gtest.h>

#include <typeinfo>
#include <vector>

#include "korvan/core/easy_coroutine.h"
#include "korvan/core/game_object_extensions.h"
#include "korvan/core/game_object_pool.h"
#include "platform/object/game_object.h"
#include "platform/object/script.h"
#include "platform/resources/template.h"
#include "platform/scene/scene_manager.h"
#include "support/headless_game.h"

using Korvan::Core::EasyCoroutine;
using Korvan::Core::GameObjectPool;
using Platform::GameObject;
using Platform::Quaternion;
using Platform::Vector3;

namespace {

// Remembers where its object stood when it woke.
class Spark : public Platform::Script {
public:
    // Static, so it keeps counting across tests; without the zeroing in SetUp a test would also
    // see wake-ups from earlier ones.
    static inline int awakeCount = 0;
    Vector3 awakePosition;

protected:
    void Awake() override {
        ++awakeCount;
        awakePosition = transform()->position();
    }
};

Platform::Template SparkTemplate() {
    return Platform::Template("Spark", [] {
        GameObject* go = GameObject::Create("Spark");
        go->AddScript<Spark>();
        return go;
    });
}

// Adds one step before each yield and one after the loop, so a run over n frames ends at n + 1
// steps: 2 frames give 3.
Platform::Enumerator CountFrames(int* steps, int frames) {
    for (int i = 0; i < frames; ++i) {
        ++*steps;
        co_yield nullptr;
    }
    ++*steps;
}

class SceneHelpersTest : public TestSupport::GameTest {
protected:
    void SetUp() override {
        Spark::awakeCount = 0;
        ASSERT_TRUE(game.Boot([] {}));
    }
};

}  // namespace

TEST_F(SceneHelpersTest, PoolHandsOutLastInFirstOut) {
    GameObjectPool pool(SparkTemplate(), 3, 8);
    ASSERT_EQ(pool.pooledObjects.size(), 3u);
    std::vector<GameObject*> created;
    for (auto& ref : pool.pooledObjects) {
        ASSERT_TRUE(ref);
        EXPECT_FALSE(ref->activeSelf());
        created.push_back(ref.get());
    }
    // Warming hands one out and takes it back: it has woken, the others not yet.
    EXPECT_EQ(Spark::awakeCount, 1);

    // Counts down because the pool hands out the back of pooledObjects first: created[2],
    // created[1], then created[0], which leaves it empty.
    for (int i = 2; i >= 0; --i) {
        GameObject* go = pool.GetGameObject();
        EXPECT_EQ(go, created[i]);
        EXPECT_TRUE(go->activeSelf());
    }
    GameObject* fresh = pool.GetGameObject();
    ASSERT_NE(fresh, nullptr);
    // An instance ID above that of the last warmed object shows that the empty pool made a new
    // one.
    EXPECT_GT(fresh->GetInstanceID(), created[2]->GetInstanceID());
    EXPECT_TRUE(fresh->activeSelf());

    pool.ReleaseGameObject(created[0]);
    pool.ReleaseGameObject(created[0]);  // twice: pooled once, never handed out twice
    EXPECT_EQ(pool.pooledObjects.size(), 1u);
    EXPECT_FALSE(created[0]->activeSelf());
    EXPECT_EQ(pool.GetGameObject(), created[0]);

    // Asked to warm none, the pool still ends up with one object.
    GameObjectPool empty(SparkTemplate(), 0, 0);
    EXPECT_EQ(empty.pooledObjects.size(), 1u);
}

TEST_F(SceneHelpersTest, PoolPlacesBeforeWakingAndSkipsDestroyedObjects) {
    GameObjectPool pool(SparkTemplate(), 2, 4);
    // Both pointers are read before GetTransform takes an object out of the list; index 1 is the
    // one handed out first.
    GameObject* second = pool.pooledObjects[1].get();
    GameObject* first = pool.pooledObjects[0].get();

    Platform::Transform* t = pool.GetTransform({1, 2, 3}, Quaternion::Euler({0, 90, 0}));
    ASSERT_EQ(t->gameObject(), second);
    EXPECT_EQ(t->position(), Vector3(1, 2, 3));

    // The one that never woke wakes where it was put.
    pool.ReleaseGameObject(second);
    // Destroyed while pooled, without telling the pool. The next request has to pass over this
    // entry and reach the first object.
    GameObject::DestroyImmediate(second);
    Platform::Transform* t2 = pool.GetTransform({4, 5, 6}, Quaternion::identity());
    ASSERT_EQ(t2->gameObject(), first);
    EXPECT_EQ(first->GetScript<Spark>()->awakePosition, Vector3(4, 5, 6));
}

TEST_F(SceneHelpersTest, EasyCoroutineRunsOnItsOwnHost) {
    int steps = 0, keptSteps = 0;
    EasyCoroutine::Run(CountFrames(&steps, 2), false);
    EXPECT_EQ(steps, 1);  // the first step runs at once
    GameObject* host = GameObject::Find("EasyCoroutine");
    ASSERT_NE(host, nullptr);
    ASSERT_NE(host->GetScript<EasyCoroutine>(), nullptr);
    EXPECT_FALSE(host->keptAcrossLoads());
    // The routine resumes once per frame: Run made step 1, the next two frames bring it to 3, and
    // the third frame finds it finished.
    game.Step(3);
    EXPECT_EQ(steps, 3);
    EXPECT_TRUE(host->alive());  // the host stays after the routine ends

    EasyCoroutine::Run(CountFrames(&keptSteps, 10), true);
    Platform::SceneManager::RegisterScene("Other", [](const std::string&) {});
    Platform::SceneManager::LoadScene("Other");
    game.Step(3);
    // One step from Run and one for each of the three frames make 4, still short of the 11 at
    // which the routine would end.
    EXPECT_EQ(keptSteps, 4);  // it kept going across the load
    EXPECT_EQ(GameObject::Find("EasyCoroutine")->keptAcrossLoads(), true);
}

TEST_F(SceneHelpersTest, KorRectTransformOnlyForUiObjects) {
    GameObject* ui = GameObject::CreateUI("Panel");
    EXPECT_EQ(Korvan::Core::KorRectTransform(ui), ui->rectTransform());
    GameObject* plain = GameObject::Create("Car");
    // Create, unlike CreateUI, gives the object no rect transform, and the helper answers that
    // with an exception, not with null.
    EXPECT_THROW(Korvan::Core::KorRectTransform(plain), std::bad_cast);
}
