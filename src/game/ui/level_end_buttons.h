// The end screens' buttons: Continue on the level-complete screen, Restart on the level-failed
// screen, each polled through its ButtonMono.
#pragma once

#include "korvan/bridge/serialized_component.h"
#include "korvan/ui/button_mono.h"
#include "platform/object/ref.h"

namespace Game {

struct ContinueButtonComp {
    Platform::Ref<Korvan::UI::ButtonMono> buttonMono;
};

struct RestartButtonComp {
    Platform::Ref<Korvan::UI::ButtonMono> buttonMono;
};

class ContinueButtonSerialized : public Korvan::Bridge::SerializedComponent<ContinueButtonComp> {};
class RestartButtonSerialized : public Korvan::Bridge::SerializedComponent<RestartButtonComp> {};

}  // namespace Game
