// The module's authoring scripts, bound as a level binds its scene.
#include <gtest/gtest.h>

#include "korvan/bridge/game_object_entity.h"
#include "korvan/bridge/game_object_entity_creation.h"
#include "korvan/lifetime/animator_serialized.h"
#include "korvan/lifetime/destroy_serialized.h"
#include "korvan/lifetime/detach_and_follow_parent_serialized.h"
#include "korvan/lifetime/parent_system.h"
#include "lifetime_test_support.h"
#include "platform/anim/animator.h"
#include "platform/object/game_object.h"

using Korvan::Bridge::GameObjectEntity;
using Korvan::Ecs::Entity;
using namespace Korvan::Misc;
using Platform::GameObject;
using Platform::Quaternion;
using Platform::Vector3;

namespace {

struct Scene {
    GameObject* truck;
    GameObject* trailer;
    GameObject* flag;
    GameObject* smoke;
    GameObject* panel;
    Platform::Animator* animator;
};

Scene BuildScene() {
    Scene s{};
    s.truck = GameObject::Create("Truck");
    s.truck->transform()->SetPositionAndRotation({10, 0, 0}, Quaternion::Euler({0, 90, 0}));

    // Bound before its partner, in the same batch.
    s.flag = GameObject::Create("Flag");
    s.flag->AddScript<GameObjectEntity>();
    auto* together = s.flag->AddScript<DestroyTogetherSerialized>();

    s.trailer = GameObject::Create("Trailer", s.truck->transform());
    s.trailer->transform()->SetLocalPosition({0, 0, 2});
    together->entity = s.trailer->AddScript<GameObjectEntity>();
    auto* detach = s.trailer->AddScript<DetachAndFollowParentSerialized>();
    detach->component.destroyIfParentIsNull = true;
    detach->component.destroyDelayTimer = Korvan::Core::Timer(0.5f);

    s.smoke = GameObject::Create("Smoke");
    s.smoke->AddScript<GameObjectEntity>();
    s.smoke->AddScript<DestroyLaterSerialized>()->component.lifeTime = 2;
    s.smoke->AddScript<DestroyOutOfScreenCompSerialized>()->component.boundSize = {1, 2, 3};

    s.panel = GameObject::Create("Panel");
    s.panel->AddScript<GameObjectEntity>();
    s.panel->AddScript<AnimatorSerialized>();
    GameObject* art = GameObject::Create("Art", s.panel->transform());
    art->SetActive(false);
    s.animator = art->AddScript<Platform::Animator>();
    return s;
}

Entity EntityOf(GameObject* go) {
    return go->GetScript<GameObjectEntity>()->entity;
}

class AuthoringTest : public Korvan::Misc::Testing::MiscEcsTest {};

}  // namespace

TEST_F(AuthoringTest, BindingFillsTheComponents) {
    Scene s;
    ASSERT_TRUE(game.Boot([&s] { s = BuildScene(); }));
    ASSERT_EQ(Korvan::Bridge::GameObjectEntityCreation::BindNewGameObjectsToEntities(*world), 4);

    // Detached from the truck, keeping its world pose, with the pose relative to the truck.
    EXPECT_EQ(s.trailer->transform()->parent(), nullptr);
    Vector3 p = s.trailer->transform()->position();
    EXPECT_NEAR(p.x, 12, 1e-4f);
    EXPECT_NEAR(p.z, 0, 1e-4f);
    const auto& follow = EntityOf(s.trailer).GetComponent<DetachAndFollowParentComp>();
    EXPECT_EQ(follow.parentTransform, s.truck->transform());
    EXPECT_EQ(follow.localPos, Vector3(0, 0, 2));
    EXPECT_TRUE(follow.destroyIfParentIsNull);
    EXPECT_FLOAT_EQ(follow.destroyDelayTimer.duration, 0.5f);

    EXPECT_EQ(EntityOf(s.flag).GetComponent<DestroyTogetherComp>().entity, EntityOf(s.trailer));
    EXPECT_FLOAT_EQ(EntityOf(s.smoke).GetComponent<DestroyLaterComp>().lifeTime, 2);
    EXPECT_EQ(EntityOf(s.smoke).GetComponent<DestroyOutOfScreenComp>().boundSize, Vector3(1, 2, 3));
    // Found on an inactive child when none was set.
    EXPECT_EQ(EntityOf(s.panel).GetComponent<AnimatorComp>().animator, s.animator);

    // The detached trailer still goes where the truck takes it.
    s.truck->transform()->SetPosition({0, 0, 0});
    systems->Get<ParentSystem>().Update();
    p = s.trailer->transform()->position();
    EXPECT_NEAR(p.x, 2, 1e-4f);
}
