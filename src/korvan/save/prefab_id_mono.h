// An object's id for PrefabLookUpMono lookups.
#pragma once

#include <string>

#include "platform/object/script.h"

namespace Korvan::Save {

class PrefabIdMono : public Platform::Script {
public:
    std::string id;
};

}  // namespace Korvan::Save
