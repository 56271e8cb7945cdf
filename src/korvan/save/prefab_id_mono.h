// An object's id for PrefabLookUpMono lookups.
//
//   car->AddScript<PrefabIdMono>()->id = "car_red";   // PrefabLookUpMono finds the template by it
#pragma once

#include <string>

#include "platform/object/script.h"

namespace Korvan::Save {

class PrefabIdMono : public Platform::Script {
public:
    std::string id;
};

}  // namespace Korvan::Save
