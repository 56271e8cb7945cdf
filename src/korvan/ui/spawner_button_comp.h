// SpawnerButtonComp: a button that, when clicked, creates an entity-bound object from a template.
//
//   button.AddComponent(SpawnerButtonComp{carTemplate});   // each click makes a bound car
#pragma once

#include "platform/resources/template.h"

namespace Korvan::UI {

struct SpawnerButtonComp {
    Platform::Template entityPrefab;
};

}  // namespace Korvan::UI
