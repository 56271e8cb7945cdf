// Road scrolling: every piece back by the road speed, wrapped once it is behind the view.
#include "game/spawn/fake_road_system.h"

#include "game/level/level_settings.h"
#include "game/spawn/fake_road_comp.h"
#include "korvan/bridge/transform_comp.h"
#include "platform/time/time.h"

namespace Game {

void FakeRoadSystem::Update() {
    const LevelSettings* settings = GetInjection<LevelSettings>();
    const float speed = settings ? settings->fakeRoadSpeed : 0.0f;
    const float step = speed * Platform::Time::deltaTime();
    Q().Include<FakeRoadComp>().For<Korvan::Bridge::TransformComp>(
        [step](Korvan::Bridge::TransformComp& t) {
            if (t.transform == nullptr) return;
            Platform::Vector3 position = t.transform->position() + Platform::Vector3::back() * step;
            if (position.z < kWrapZ) position.z = position.z + kFrontZ - kWrapZ;
            t.transform->SetPosition(position);
        });
}

}  // namespace Game
