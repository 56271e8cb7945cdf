// The cheat registry: in development mode, registered objects leave a record of their marked
// fields, methods and triggers, so that a development tool (and the L / C / F keys) can show
// the fields, call the methods and fire the triggers. Outside development mode Add does nothing.
//
// The registry points at its objects without owning them: an object that goes away before the
// next Init (a level's controller, systems and state when the level ends) must be taken out
// with Remove first.
//
//   CheatManager::Add(*this, false);           // a KORVAN_REFLECT type with CheatAttribute members
//   CheatManager::OnKeyDown(Platform::KeyCode::C);   // calls the methods bound to C
//   CheatManager::Remove(*this);               // before this object goes
#pragma once

#include <optional>
#include <vector>

#include "korvan/cheat/cheat_attribute.h"
#include "korvan/cheat/cheat_object.h"
#include "platform/input/key_code.h"
#include "platform/reflect/reflect.h"

namespace Korvan::Cheat {

class CheatManager {
public:
    static inline std::vector<CheatObject> scannedObjects;

    // Program start: forget every registration.
    static void Init();

    // Records o's marked members (every described field with scanAll). Classes without a
    // KORVAN_REFLECT block, and objects with nothing marked, leave no record.
    template <class T>
    static void Add(T& o, bool scanAll) {
        Add(Platform::Reflect(o), scanAll);
    }
    template <class T>
    static void Add(T* o, bool scanAll) {
        if (o != nullptr) Add(*o, scanAll);
    }
    static void Add(Platform::ReflectedObject o, bool scanAll);

    // Drops every record of the object (same address and same described class: a first
    // member shares its owner's address).
    template <class T>
    static void Remove(T& o) {
        Remove(Platform::Reflect(o));
    }
    static void Remove(Platform::ReflectedObject o);

    // A key went down: requests every trigger bound to it, calls every method bound to it with
    // its current parameterValues, then sends the triggers. Objects registered by one of those
    // calls do not see the same key press.
    static void OnKeyDown(Platform::KeyCode key);
    // Writes true into every trigger field whose sendTrigger is set, and clears the requests.
    static void SendTriggers();
    // Calls the method on the object with its current parameterValues: the method's result,
    // or none (and a warning) when the values no longer fit the parameters.
    static std::optional<Platform::ReflectValue> Call(const CheatObject& object,
                                                      const Method& method);
};

}  // namespace Korvan::Cheat
