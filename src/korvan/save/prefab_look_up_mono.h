// Templates by string id, authored on a scene object, for code that knows an object only by
// the id its PrefabIdMono carries.
//
//   const Platform::Template& car = lookUp->GetPrefab("car_red");
//   Platform::Instantiate(car);
#pragma once

#include <string>

#include "korvan/save/serialized_dictionary.h"
#include "platform/object/script.h"
#include "platform/resources/template.h"

namespace Korvan::Save {

class PrefabLookUpMono : public Platform::Script {
public:
    SerializedDictionary<std::string, Platform::Template> prefabDictionary;

    // The id must be in the dictionary.
    const Platform::Template& GetPrefab(const std::string& prefabId) const {
        return prefabDictionary[prefabId];
    }
};

}  // namespace Korvan::Save
