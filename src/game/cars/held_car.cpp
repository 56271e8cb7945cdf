// The held car's glow, found under the car's scene object.
#include "game/cars/held_car.h"

#include "korvan/bridge/transform_comp.h"
#include "korvan/ecs/world.h"

namespace Game::HeldCar {

Platform::GameObject* GlowOf(Korvan::Ecs::Entity car) {
    // The checks run in order, so the component is read only from a live entity that has it.
    if (car.world == nullptr || car.IsNull() || !car.IsAlive() ||
        !car.HasComponent<Korvan::Bridge::TransformComp>())
        return nullptr;
    const Platform::Transform* root = car.GetComponent<Korvan::Bridge::TransformComp>().transform;
    // Found by name on each call, so a car without such an object simply yields null.
    Platform::Transform* glow = root ? root->Find(kGlowName) : nullptr;
    return glow ? glow->gameObject() : nullptr;
}

// Does nothing for a car that is gone.
void Show(Korvan::Ecs::Entity car, bool held) {
    if (Platform::GameObject* glow = GlowOf(car)) glow->SetActive(held);
}

}  // namespace Game::HeldCar
