// What the cheat registry records for one registered object: the fields to show, the methods
// to call with their current arguments, and the trigger fields.
//
//   for (const CheatObject& record : CheatManager::scannedObjects)
//       for (const Platform::FieldInfo* field : record.trackedFields)
//           Show(field->name, field->Read(record.trackedObject.instance));
#pragma once

#include <vector>

#include "platform/input/key_code.h"
#include "platform/reflect/reflect.h"

namespace Korvan::Cheat {

struct Method {
    const Platform::MethodInfo* methodInfo = nullptr;
    std::vector<Platform::KeyCode> shortCut;
    std::vector<Platform::ParameterInfo> parameterInfos;
    // One per parameter: the declared default, else a default-constructed value; a tool may
    // edit them before the next call.
    std::vector<Platform::ReflectValue> parameterValues;
};

struct Trigger {
    const Platform::FieldInfo* fieldInfo = nullptr;
    std::vector<Platform::KeyCode> shortCut;
    // A pending request: the next CheatManager::SendTriggers writes true into the field and
    // clears it. Shortcuts set it; so may a tool's button.
    bool sendTrigger = false;
};

struct CheatObject {
    Platform::ReflectedObject trackedObject;
    std::vector<const Platform::FieldInfo*> trackedFields;
    std::vector<Method> trackedMethods;
    std::vector<Trigger> triggers;
};

}  // namespace Korvan::Cheat
