// Click handlers of the button and toggle authoring scripts.
#include "korvan/ui/button_serialized.h"

#include <utility>

#include "korvan/ecs/world.h"

namespace Korvan::UI {
namespace {

using Bridge::GameObjectEntity;
using Ecs::Entity;

// The entity still stands for its object: not once the object went back to its pool, nor once
// the owner of a deleted world made the object let go of it.
bool StillBound(const Platform::Ref<GameObjectEntity>& script, const Entity& entity) {
    const GameObjectEntity* bound = script.get();
    return bound && bound->entity == entity && bound->entity.world == entity.world &&
           entity.IsAlive();
}

struct ClickRoute {
    Platform::Ref<GameObjectEntity> script;
    Entity buttonEntity;
    // The button's own entity first.
    std::vector<Entity> receivers;

    void operator()() const {
        if (!StillBound(script, buttonEntity) || !buttonEntity.HasComponent<ButtonComp>()) return;
        for (const Entity& receiver : receivers) {
            if (receiver.world == buttonEntity.world && receiver.IsAlive())
                receiver.AddComponent(ClickedComp{buttonEntity});
        }
    }
};

struct ToggleRoute {
    Platform::Ref<GameObjectEntity> script;
    Entity entity;

    void operator()() const {
        if (!StillBound(script, entity) || !entity.HasComponent<ToggleButtonComp>()) return;
        ToggleButtonComp& toggle = entity.GetComponent<ToggleButtonComp>();
        toggle.isOn = !toggle.isOn;
        entity.AddComponent(ToggleChangedComp{});
    }
};

}  // namespace

ButtonComp ButtonSerialized::GetComponent() {
    GameObjectEntity* own = gameObject()->GetScript<GameObjectEntity>();
    if (own == nullptr) return component;
    ClickRoute route{own, own->entity, {}};
    route.receivers.reserve(1 + additionalEventReceivers.size());
    route.receivers.push_back(own->entity);
    for (const auto& receiver : additionalEventReceivers) {
        if (receiver) route.receivers.push_back(receiver->entity);
    }
    subscriptions_.Subscribe(component.buttons, std::move(route));
    return component;
}

std::optional<std::string> ButtonSerialized::CH_Validate() const {
    for (const auto& button : component.buttons) {
        if (button) return std::nullopt;
    }
    return "No button assigned";
}

ToggleButtonComp ToggleButtonSerialized::GetComponent() {
    GameObjectEntity* own = gameObject()->GetScript<GameObjectEntity>();
    if (own == nullptr) return component;
    subscriptions_.Subscribe(component.buttons, ToggleRoute{own, own->entity});
    return component;
}

}  // namespace Korvan::UI
