// PrefabPaletteScriptable: an authored list of templates to paint a prefab canvas with.
//
//   PrefabPaletteScriptable palette{{carTemplate, truckTemplate}};
//   Platform::Instantiate(palette.prefabList[choice]);
#pragma once

#include <vector>

#include "platform/resources/template.h"

namespace Korvan::Grid {

struct PrefabPaletteScriptable {
    std::vector<Platform::Template> prefabList;
};

}  // namespace Korvan::Grid
