#include "korvan/lifetime/destroy_system.h"

#include <gtest/gtest.h>

#include "korvan/bridge/transform_comp.h"
#include "korvan/lifetime/destroy_later_comp.h"
#include "korvan/lifetime/destroy_out_of_screen_comp.h"
#include "korvan/lifetime/destroy_together_comp.h"
#include "lifetime_test_support.h"
#include "platform/camera/camera.h"
#include "platform/object/game_object.h"

using Korvan::Bridge::TransformComp;
using Korvan::Ecs::Entity;
using Korvan::Misc::DestroyLaterComp;
using Korvan::Misc::DestroyOutOfScreenComp;
using Korvan::Misc::DestroySystem;
using Korvan::Misc::DestroyTogetherComp;
using Platform::GameObject;
using Platform::Vector3;

namespace {

class DestroySystemTest : public Korvan::Misc::Testing::MiscEcsTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.Boot([] {}));
    }

    DestroySystem& destroy() { return systems->Get<DestroySystem>(); }

    // A frame of `dt` seconds, then the late pass.
    void Frame(float dt = 0.25f) {
        game.Step(1, dt);
        destroy().LateUpdate();
    }

    // The main camera at the origin, looking along +z with a 60° vertical view.
    void MakeCamera() {
        GameObject* go = GameObject::Create("Main Camera");
        go->SetTag(Platform::Camera::kMainCameraTag);
        go->AddScript<Platform::Camera>()->SetAspect(1);
    }

    Entity OnScreenEntity(GameObject* go, Vector3 size) {
        Entity e = world->CreateEntity();
        e.AddComponent(TransformComp{go->transform()});
        e.AddComponent(DestroyOutOfScreenComp{size});
        return e;
    }
};

}  // namespace

TEST_F(DestroySystemTest, LifeTimeRunsDownOncePerCall) {
    Entity e = world->CreateEntity();
    e.AddComponent(DestroyLaterComp{1});
    Entity instant = world->CreateEntity();
    instant.AddComponent(DestroyLaterComp{0});
    for (int call = 1; call <= 4; ++call) {
        Frame();
        EXPECT_TRUE(e.IsAlive()) << "call " << call;
        EXPECT_FALSE(instant.IsAlive());
    }
    EXPECT_FLOAT_EQ(e.GetComponent<DestroyLaterComp>().lifeTime, 0);
    Frame();
    EXPECT_FALSE(e.IsAlive());
}

TEST_F(DestroySystemTest, OffScreenOnlyOnceTheWholeBoxIsOutside) {
    GameObject* car = GameObject::Create("Car");
    // At depth 10 the view reaches 10·tan 30° ≈ 5.77 above the axis.
    car->transform()->SetPosition({0, 6.2f, 10});
    Entity e = OnScreenEntity(car, {2, 2, 2});

    Frame();  // no main camera: nothing counts as off screen
    EXPECT_TRUE(e.IsAlive());

    MakeCamera();
    Frame();  // straddles the top edge
    EXPECT_TRUE(e.IsAlive());

    car->transform()->SetPosition({0, 8, 10});
    Frame();
    EXPECT_FALSE(e.IsAlive());

    GameObject* behind = GameObject::Create("Behind");
    behind->transform()->SetPosition({0, 0, -5});
    Entity b = OnScreenEntity(behind, {1, 1, 1});
    GameObject* ahead = GameObject::Create("Ahead");
    ahead->transform()->SetPosition({0, 0, 20});
    Entity a = OnScreenEntity(ahead, {1, 1, 1});
    Frame();
    EXPECT_FALSE(b.IsAlive());
    EXPECT_TRUE(a.IsAlive());
}

TEST_F(DestroySystemTest, TogetherLinksGoOneStepPerCall) {
    Entity a = world->CreateEntity();
    Entity b = world->CreateEntity();
    b.AddComponent(DestroyTogetherComp{a});
    Entity c = world->CreateEntity();
    c.AddComponent(DestroyTogetherComp{b});
    Entity orphan = world->CreateEntity();
    orphan.AddComponent(DestroyTogetherComp{});  // no partner at all

    Frame();
    EXPECT_TRUE(b.IsAlive());
    EXPECT_FALSE(orphan.IsAlive());

    a.Destroy();
    Frame();
    EXPECT_FALSE(b.IsAlive());
    EXPECT_TRUE(c.IsAlive());
    Frame();
    EXPECT_FALSE(c.IsAlive());
}
