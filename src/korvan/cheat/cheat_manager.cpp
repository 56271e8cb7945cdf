// Recording and firing of cheats. Loops go by index and re-read the registry after every
// call into game code: a cheat may register or remove objects while it runs.
#include "korvan/cheat/cheat_manager.h"

#include <algorithm>

#include "platform/app/application.h"
#include "platform/app/program_state.h"
#include "platform/log/log.h"

namespace Korvan::Cheat {

using Platform::KeyCode;
using Platform::ReflectValue;

namespace {

// Registered objects become records in scannedObjects, the list that the functions here share. Add
// builds a record from the type's reflection data. OnKeyDown matches a key against the recorded
// shortcuts, an empty shortcut list matching no key; it flags triggers and runs methods through
// Call, and SendTriggers then turns the flags into field writes.
bool Binds(const std::vector<KeyCode>& shortCut, KeyCode key) {
    return std::ranges::find(shortCut, key) != shortCut.end();
}

}  // namespace

void CheatManager::Init() {
    scannedObjects.clear();
}

void CheatManager::Add(Platform::ReflectedObject o, bool scanAll) {
    if (!Platform::Application::IsDevelopment()) return;
    if (o.instance == nullptr || o.type == nullptr) return;

    CheatObject record;
    record.trackedObject = o;
    for (const Platform::FieldInfo& field : o.type->fields) {
        // The two attributes are tested independently, so a bool trigger field is also listed for
        // display when scanAll is set or it carries both attributes.
        if (scanAll || field.HasAttribute<CheatAttribute>()) record.trackedFields.push_back(&field);
        const auto* trigger = field.GetAttribute<CheatTriggerAttribute>();
        if (trigger != nullptr && field.type == typeid(bool)) {
            record.triggers.push_back(Trigger{&field, trigger->shortCut, false});
        }
    }
    for (const Platform::MethodInfo& method : o.type->methods) {
        const auto* cheat = method.GetAttribute<CheatAttribute>();
        if (cheat == nullptr) continue;
        Method entry{&method, cheat->shortCut, method.parameters, {}};
        for (const Platform::ParameterInfo& p : method.parameters) {
            // Pushed in parameter order, because Call passes the values on by position.
            entry.parameterValues.push_back(p.InitialValue());
        }
        record.trackedMethods.push_back(std::move(entry));
    }
    if (record.trackedFields.empty() && record.trackedMethods.empty() && record.triggers.empty()) {
        return;
    }
    // No earlier record is looked for: an object added twice has its method called twice by one
    // key press, and a single Remove drops both records.
    scannedObjects.push_back(std::move(record));
}

void CheatManager::Remove(Platform::ReflectedObject o) {
    std::erase_if(scannedObjects,
                  [o](const CheatObject& record) { return record.trackedObject == o; });
}

void CheatManager::OnKeyDown(KeyCode key) {
    // With 3 records at the start and a cheat that appends a fourth, the loop still ends after
    // index 2. The second bound covers a list that has shrunk meanwhile.
    const std::size_t registered = scannedObjects.size();
    for (std::size_t i = 0; i < registered && i < scannedObjects.size(); ++i) {
        // References are fine in this loop because setting a flag runs no game code; the method
        // loop below has to index afresh.
        for (Trigger& trigger : scannedObjects[i].triggers) {
            if (Binds(trigger.shortCut, key)) trigger.sendTrigger = true;
        }
        // The record at i is checked again before its methods are read, since the previous call
        // may have removed it and left i past the end.
        for (std::size_t m = 0;
             i < scannedObjects.size() && m < scannedObjects[i].trackedMethods.size(); ++m) {
            const Method& method = scannedObjects[i].trackedMethods[m];
            if (Binds(method.shortCut, key)) Call(scannedObjects[i], method);
        }
    }
    // Sent last, so methods bound to the same key still see the old field values. Requests that
    // were already pending go out too, even when this key is bound to nothing.
    SendTriggers();
}

void CheatManager::SendTriggers() {
    for (CheatObject& object : scannedObjects) {
        for (Trigger& trigger : object.triggers) {
            if (!trigger.sendTrigger) continue;
            // Only true is ever written here; setting the field back to false is left to the code
            // that reads it.
            trigger.fieldInfo->Write(object.trackedObject.instance, true);
            trigger.sendTrigger = false;
        }
    }
}

std::optional<ReflectValue> CheatManager::Call(const CheatObject& object, const Method& method) {
    // Copied before the call, which may change the registry these references point into.
    void* instance = object.trackedObject.instance;
    const Platform::MethodInfo* info = method.methodInfo;
    std::vector<ReflectValue> args = method.parameterValues;
    std::optional<ReflectValue> result = info->Call(instance, args);
    if (!result) {
        Platform::Log::Warning("[CheatManager] {0}: the values do not fit its parameters",
                               info->name);
    }
    return result;
}

namespace {
const Platform::ProgramState::SignUp kCheatsSignUp{Platform::ProgramState::Part::Framework,
                                                   &CheatManager::Init};
}  // namespace

}  // namespace Korvan::Cheat
