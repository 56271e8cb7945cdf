#include "korvan/lifetime/parent_system.h"

#include <gtest/gtest.h>

#include "korvan/bridge/transform_comp.h"
#include "korvan/lifetime/detach_and_follow_parent_comp.h"
#include "lifetime_test_support.h"
#include "platform/object/game_object.h"

using Korvan::Bridge::TransformComp;
using Korvan::Ecs::Entity;
using Korvan::Misc::DetachAndFollowParentComp;
using Korvan::Misc::ParentSystem;
using Platform::GameObject;
using Platform::Quaternion;
using Platform::Vector3;

namespace {

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class ParentSystemTest : public Korvan::Misc::Testing::MiscEcsTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.Boot([] {}));
        parent = GameObject::Create("Truck");
        parent->transform()->SetPositionAndRotation({10, 0, 0}, Quaternion::Euler({0, 90, 0}));
        child = GameObject::Create("Trailer");
    }

    Entity Follower(bool destroyIfParentIsNull, float delay) {
        Entity e = world->CreateEntity();
        e.AddComponent(TransformComp{child->transform()});
        DetachAndFollowParentComp follow;
        follow.parentTransform = parent->transform();
        follow.localPos = {0, 0, 1};
        follow.localRot = Quaternion::Euler({0, 45, 0});
        follow.destroyIfParentIsNull = destroyIfParentIsNull;
        follow.destroyDelayTimer = Korvan::Core::Timer(delay);
        e.AddComponent(follow);
        return e;
    }

    void Frame() {
        game.Step(1, 0.25f);
        systems->Get<ParentSystem>().Update();
    }

    GameObject* parent = nullptr;
    GameObject* child = nullptr;
};

}  // namespace

TEST_F(ParentSystemTest, FollowsTheParentThenLetsGo) {
    Entity e = Follower(false, 0);
    Frame();
    // One unit along the truck's forward, which points along world +x.
    ExpectNear(child->transform()->position(), {11, 0, 0});
    ExpectNear(child->transform()->eulerAngles(), {0, 135, 0});

    parent->transform()->SetPosition({0, 0, 5});
    Frame();
    ExpectNear(child->transform()->position(), {1, 0, 5});

    GameObject::DestroyImmediate(parent);
    Frame();
    EXPECT_TRUE(e.IsAlive());
    EXPECT_FALSE(e.HasComponent<DetachAndFollowParentComp>());
    ExpectNear(child->transform()->position(), {1, 0, 5});  // stays where it was left
}

TEST_F(ParentSystemTest, DiesOneUpdateAfterTheDelayFilled) {
    Entity e = Follower(true, 0.5f);
    Frame();
    GameObject::DestroyImmediate(parent);
    Frame();  // 0.25
    Frame();  // 0.5: filled
    EXPECT_TRUE(e.IsAlive());
    Frame();
    EXPECT_FALSE(e.IsAlive());
}
