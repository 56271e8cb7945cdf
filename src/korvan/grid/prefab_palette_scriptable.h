// PrefabPaletteScriptable: an authored list of templates to paint a prefab canvas with.
#pragma once

#include <vector>

#include "platform/resources/template.h"

namespace Korvan::Grid {

struct PrefabPaletteScriptable {
    std::vector<Platform::Template> prefabList;
};

}  // namespace Korvan::Grid
