// The three destruction passes.
#include "korvan/lifetime/destroy_system.h"

#include "korvan/bridge/transform_comp.h"
#include "korvan/ecs/filter.h"
#include "korvan/lifetime/destroy_later_comp.h"
#include "korvan/lifetime/destroy_out_of_screen_comp.h"
#include "korvan/lifetime/destroy_together_comp.h"
#include "platform/camera/camera.h"
#include "platform/camera/frustum.h"
#include "platform/math/bounds.h"
#include "platform/time/time.h"

namespace Korvan::Misc {

using Bridge::TransformComp;
using Ecs::Entity;

void DestroySystem::LateUpdate() {
    // The camera cannot move during the pass: its planes are taken once, when first needed.
    Platform::Camera* camera = nullptr;
    bool planesReady = false;
    Q().For<TransformComp, DestroyOutOfScreenComp>(
        [&](Entity& entity, TransformComp& t, DestroyOutOfScreenComp& screen) {
            if (!planesReady) {
                camera = Platform::Camera::main();
                if (camera)
                    Platform::GeometryUtility::CalculateFrustumPlanes(*camera, frustumPlaneBuffer);
                planesReady = true;
            }
            if (!camera || !t.transform) return;
            Platform::Bounds box(t.transform->position(), screen.boundSize);
            if (!Platform::GeometryUtility::TestPlanesAABB(frustumPlaneBuffer, box))
                entity.Destroy();
        });

    const float deltaTime = Platform::Time::deltaTime();
    Q().For<DestroyLaterComp>([deltaTime](Entity& entity, DestroyLaterComp& later) {
        if (later.lifeTime <= 0)
            entity.Destroy();
        else
            later.lifeTime -= deltaTime;
    });

    Q().For<DestroyTogetherComp>([](Entity& entity, DestroyTogetherComp& together) {
        if (!together.entity.IsAlive()) entity.Destroy();
    });
}

}  // namespace Korvan::Misc
