// The hit effect's recipe.
#include "game/content/hit_effect.h"

#include "korvan/bridge/game_object_entity.h"
#include "korvan/misc/destroy_serialized.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/object/game_object.h"

namespace Game {

const Platform::Template& HitEffectTemplate() {
    static const Platform::Template tpl(kHitEffectTemplate, [] {
        Platform::GameObject* go = Platform::GameObject::Create(kHitEffectTemplate);
        go->AddScript<Korvan::Bridge::GameObjectEntity>();
        go->AddScript<Korvan::Misc::DestroyLaterSerialized>()->component.lifeTime =
            kHitEffectLifeTime;
        // A small star of sparks.
        for (float turn : {0.0f, 45.0f}) {
            auto* spark = go->AddScript<Platform::MeshRenderer>(
                Platform::Primitive::Box, Platform::Color{1, 0.85f, 0.2f}, Platform::Vector3{},
                Platform::Vector3{0.6f, 0.6f, 0.6f}, Platform::Quaternion::Euler(turn, turn, 0));
            spark->emissive = true;
        }
        return go;
    });
    return tpl;
}

}  // namespace Game
