// Authoring scripts of the destroy components, for level designers to put on scene objects.
//
//   go->AddScript<Bridge::GameObjectEntity>();
//   go->AddScript<DestroyLaterSerialized>()->component.lifeTime = 2;
#pragma once

#include "korvan/bridge/game_object_entity.h"
#include "korvan/bridge/serialized_component.h"
#include "korvan/lifetime/destroy_later_comp.h"
#include "korvan/lifetime/destroy_out_of_screen_comp.h"
#include "korvan/lifetime/destroy_together_comp.h"
#include "platform/object/ref.h"

namespace Korvan::Misc {

class DestroyLaterSerialized : public Bridge::SerializedComponent<DestroyLaterComp> {};

class DestroyOutOfScreenCompSerialized
    : public Bridge::SerializedComponent<DestroyOutOfScreenComp> {};

// Links to the partner object's entity. A binding batch creates all its entities before setting
// any up, so the partner may be bound in the same batch or earlier.
class DestroyTogetherSerialized : public Bridge::SerializedComponent<DestroyTogetherComp> {
public:
    Platform::Ref<Bridge::GameObjectEntity> entity;

    // The partner's current entity; Null without a partner (this one then goes on the next
    // DestroySystem pass).
    DestroyTogetherComp GetComponent() override;
};

}  // namespace Korvan::Misc
