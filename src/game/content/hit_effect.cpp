// The hit effect's recipe.
#include "game/content/hit_effect.h"

#include "game/feedback/particle_recipes.h"
#include "korvan/bridge/game_object_entity.h"
#include "korvan/lifetime/destroy_serialized.h"
#include "platform/object/game_object.h"
#include "platform/particles/particle_emitter.h"

namespace Game {

const Platform::Template& HitEffectTemplate() {
    static const Platform::Template tpl(kHitEffectTemplate, [] {
        Platform::GameObject* go = Platform::GameObject::Create(kHitEffectTemplate);
        go->AddScript<Korvan::Bridge::GameObjectEntity>();
        go->AddScript<Korvan::Misc::DestroyLaterSerialized>()->component.lifeTime =
            kHitEffectLifeTime;
        // A flash and a spray of sparks where the cars meet.
        go->AddScript<Platform::ParticleEmitter>()->burst = SparkFlash();
        go->AddScript<Platform::ParticleEmitter>()->burst = Sparks();
        return go;
    });
    return tpl;
}

}  // namespace Game
