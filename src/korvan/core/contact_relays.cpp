// The relays' one-per-object rule.
#include "korvan/core/contact_relays.h"

#include <typeinfo>

#include "platform/log/log.h"
#include "platform/object/game_object.h"

namespace Korvan::Core::Detail {

// Walks the object's scripts in index order and stops at the relay itself, so only an earlier one
// counts: with two of a kind at 1 and 3, the one at 3 is refused.
bool RefuseDuplicate(Platform::Script& relay, const char* kind) {
    Platform::GameObject* go = relay.gameObject();
    for (int i = 0; i < go->scriptCount(); ++i) {
        Platform::Script* other = go->GetScriptAt(i);
        if (other == &relay) return false;  // the first of its kind stays
        // Compares exact classes, so different relay kinds can share an object.
        if (typeid(*other) == typeid(relay)) {
            Platform::Log::Error("'{0}' already has a {1}; the second one is removed", go->name(),
                                 kind);
            return true;
        }
    }
    return false;
}

}  // namespace Korvan::Core::Detail
