// Following the former parent.
#include "korvan/lifetime/parent_system.h"

#include "korvan/bridge/transform_comp.h"
#include "korvan/ecs/filter.h"
#include "korvan/lifetime/detach_and_follow_parent_comp.h"
#include "platform/time/time.h"

namespace Korvan::Misc {

using Bridge::TransformComp;
using Ecs::Entity;

void ParentSystem::Update() {
    const float deltaTime = Platform::Time::deltaTime();
    Q().For<DetachAndFollowParentComp, TransformComp>(
        [deltaTime](Entity& entity, DetachAndFollowParentComp& follow, TransformComp& t) {
            if (Platform::Transform* parent = follow.parentTransform.get()) {
                if (!t.transform) return;
                t.transform->SetPositionAndRotation(parent->TransformPoint(follow.localPos),
                                                    parent->rotation() * follow.localRot);
            } else if (!follow.destroyIfParentIsNull) {
                entity.RemoveComponent<DetachAndFollowParentComp>();
            } else if (follow.destroyDelayTimer.Update(deltaTime)) {
                entity.Destroy();
            }
        });
}

}  // namespace Korvan::Misc
