// Authoring scripts of popups: the stacked popup itself and its reveal and hide animations.
//
//   GameObject* go = GameObject::CreateUI("Settings");
//   go->AddScript<Canvas>();
//   auto* raycaster = go->AddScript<GraphicRaycaster>();
//   go->AddScript<GameObjectEntity>();
//   go->AddScript<UIStateSerialized>();
//   auto& popup = go->AddScript<PopupSerialized>()->component;
//   popup.canvas = go->GetScript<Canvas>();
//   popup.graphicRaycaster = raycaster;
//   popup.closeButton = closeButtonMono;
#pragma once

#include "korvan/bridge/serialized_component.h"
#include "korvan/ui/popup_animation_comp.h"
#include "korvan/ui/popup_comp.h"

namespace Korvan::UI {

class PopupSerialized : public Bridge::SerializedComponent<PopupComp> {};

// Producing the component starts the reveal animation.
class PopupAnimationSerialized : public Bridge::SerializedComponent<PopupAnimationComp> {
public:
    PopupAnimationComp GetComponent() override;
};

}  // namespace Korvan::UI
