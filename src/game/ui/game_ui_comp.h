// GameUIComp: the level HUD's restart button and level-number label, authored on the HUD.
#pragma once

#include "korvan/bridge/serialized_component.h"
#include "korvan/ui/button_mono.h"
#include "platform/object/ref.h"
#include "platform/ui/text.h"

namespace Game {

struct GameUIComp {
    Platform::Ref<Korvan::UI::ButtonMono> restartButton;
    Platform::Ref<Platform::Text> levelNoText;
};

class GameUISerialized : public Korvan::Bridge::SerializedComponent<GameUIComp> {};

}  // namespace Game
