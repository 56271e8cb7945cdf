// TutorialHandSerialized: authors the demonstration hand; the record is taken as edited.
//
//   hand->AddScript<Bridge::GameObjectEntity>();
//   hand->AddScript<TutorialHandSerialized>()->component.idle = "hand_idle";
#pragma once

#include "korvan/bridge/serialized_component.h"
#include "korvan/tutorial/tutorial_hand_comp.h"

namespace Korvan::Tutorial {

class TutorialHandSerialized : public Bridge::SerializedComponent<TutorialHandComp> {};

}  // namespace Korvan::Tutorial
