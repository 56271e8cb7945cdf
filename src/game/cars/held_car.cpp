// The held car's glow, found on the car's scene object.
#include "game/cars/held_car.h"

#include "korvan/bridge/entity_lookups.h"
#include "korvan/ecs/world.h"
#include "platform/object/game_object.h"

namespace Game::HeldCar {

Platform::MeshRenderer* GlowOf(Korvan::Ecs::Entity car) {
    const Platform::Transform* root = Korvan::Bridge::FindTransform(car);
    return root ? root->gameObject()->GetScript<Glow>() : nullptr;
}

void Show(Korvan::Ecs::Entity car, bool held) {
    if (Platform::MeshRenderer* glow = GlowOf(car)) glow->SetEnabled(held);
}

}  // namespace Game::HeldCar
