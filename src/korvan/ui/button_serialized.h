// Authoring scripts of the clickable UI entities. Producing the component also subscribes the
// click handler to every engine button of the list; the handler needs neither the script nor
// the scene object afterwards, so it keeps working once a level's binding has removed the
// authoring scripts, for as long as the buttons live.
//
//   GameObject* go = GameObject::CreateUI("Play", canvas->transform());
//   go->AddScript<Image>();
//   Button* button = go->AddScript<Button>();
//   go->AddScript<GameObjectEntity>();
//   auto* authoring = go->AddScript<ButtonSerialized>();
//   authoring->component.buttons = {button};
//   authoring->additionalEventReceivers = {screen->GetScript<GameObjectEntity>()};
//
// A pooled object produces its component again on every reuse: the earlier handlers are
// dropped first, so one click never counts twice.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "korvan/bridge/game_object_entity.h"
#include "korvan/bridge/serialized_component.h"
#include "korvan/ui/button_comp.h"
#include "korvan/ui/click_subscriptions.h"
#include "korvan/ui/toggle_button_comp.h"
#include "platform/object/ref.h"

namespace Korvan::UI {

// A click adds ClickedComp naming this object's entity to that entity and then to each
// additional receiver, in order; receivers that have died are skipped, and a click is ignored
// once this entity has died or lost its ButtonComp.
class ButtonSerialized : public Bridge::SerializedComponent<ButtonComp> {
public:
    // Entity-bound scene objects that hear this button's clicks too (may be empty).
    std::vector<Platform::Ref<Bridge::GameObjectEntity>> additionalEventReceivers;

    ButtonComp GetComponent() override;
    // "No button assigned" when the list names no button.
    std::optional<std::string> CH_Validate() const;

private:
    ClickSubscriptions subscriptions_;
};

// A click flips isOn and adds ToggleChangedComp, while the entity is alive with its
// ToggleButtonComp.
class ToggleButtonSerialized : public Bridge::SerializedComponent<ToggleButtonComp> {
public:
    ToggleButtonComp GetComponent() override;

private:
    ClickSubscriptions subscriptions_;
};

}  // namespace Korvan::UI
