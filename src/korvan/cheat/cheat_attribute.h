// The attributes that put a reflected member into the cheat registry, each with the keys that
// fire it. Attach them in a KORVAN_REFLECT block:
//   KORVAN_METHOD_ATTR(LoadGameObjectEntities, CheatAttribute{{KeyCode::L}})
//   KORVAN_FIELD_ATTR(triggerLevelComplete, CheatTriggerAttribute{{KeyCode::C}})
#pragma once

#include <vector>

#include "platform/input/key_code.h"

namespace Korvan::Cheat {

// A field shown by the development tool, or a method it can call.
struct CheatAttribute {
    std::vector<Platform::KeyCode> shortCut;
};

// A bool field a shortcut sets to true; on a field of any other type it is ignored.
struct CheatTriggerAttribute {
    std::vector<Platform::KeyCode> shortCut;
};

}  // namespace Korvan::Cheat
