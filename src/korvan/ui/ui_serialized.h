// Authoring scripts of the UI entities produced as edited: state, text, image, per-state sprites,
// shown and hidden objects, and spawner buttons.
//
//   button->AddScript<Bridge::GameObjectEntity>();
//   button->AddScript<UIStateSerialized>();
//   button->AddScript<ImageSpriteSwapperSerialized>()->component.sprites = {"on", "off"};
#pragma once

#include "korvan/bridge/serialized_component.h"
#include "korvan/ui/game_object_active_toggle_comp.h"
#include "korvan/ui/image_comp.h"
#include "korvan/ui/spawner_button_comp.h"
#include "korvan/ui/text_comp.h"
#include "korvan/ui/ui_state_comp.h"

namespace Korvan::UI {

class UIStateSerialized : public Bridge::SerializedComponent<UIStateComp> {};
class TextSerialized : public Bridge::SerializedComponent<TextComp> {};
class ImageSerialized : public Bridge::SerializedComponent<ImageComp> {};
class ImageSpriteSwapperSerialized : public Bridge::SerializedComponent<ImageSpriteSwapperComp> {};
class GameObjectActiveToggleSerialized
    : public Bridge::SerializedComponent<GameObjectActiveToggleComp> {};
// Put it beside a ButtonSerialized: the click it reacts to is that button's ClickedComp.
class SpawnerButtonSerialized : public Bridge::SerializedComponent<SpawnerButtonComp> {};

}  // namespace Korvan::UI
