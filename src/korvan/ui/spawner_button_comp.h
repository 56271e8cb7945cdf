// SpawnerButtonComp: a button that, when clicked, creates an entity-bound object from a template.
#pragma once

#include "platform/resources/template.h"

namespace Korvan::UI {

struct SpawnerButtonComp {
    Platform::Template entityPrefab;
};

}  // namespace Korvan::UI
