// Cheat registry entries owned and taken out together.
#include "korvan/cheat/cheat_registrations.h"

#include <utility>

#include "korvan/cheat/cheat_manager.h"
#include "korvan/ecs/system_base.h"

namespace Korvan::Cheat {

// Objects given to Add are both passed to CheatManager and noted in objects_, and FollowSystems
// routes each newly created system into the same Add. RemoveAll undoes both and resets the fields,
// so calling it again, as the destructor does, is harmless.
void CheatRegistrations::Add(Platform::ReflectedObject object, bool scanAll) {
    if (object.type == nullptr) return;
    CheatManager::Add(object, scanAll);
    objects_.push_back(object);
}

void CheatRegistrations::FollowSystems(Ecs::SystemManager& systems) {
    if (systems_ != nullptr) systems_->onNewSystem.Unsubscribe(token_);
    systems_ = &systems;
    // The handler captures this, so the subscription must end before this object does.
    token_ = systems.onNewSystem.Subscribe(
        [this](Ecs::SystemBase& system) { Add(system.reflected, false); });
}

void CheatRegistrations::RemoveAll() {
    for (const Platform::ReflectedObject& object : objects_) CheatManager::Remove(object);
    objects_.clear();
    if (systems_ != nullptr) systems_->onNewSystem.Unsubscribe(token_);
    systems_ = nullptr;
    token_ = 0;
}

}  // namespace Korvan::Cheat
