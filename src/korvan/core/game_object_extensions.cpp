// The rectangle-transform lookup.
#include "korvan/core/game_object_extensions.h"

#include <typeinfo>

namespace Korvan::Core {

// Looks up the object's rectangle transform and turns a null result into std::bad_cast, so callers
// never receive null.
Platform::RectTransform* KorRectTransform(const Platform::GameObject* go) {
    Platform::RectTransform* rect = go->rectTransform();
    if (!rect) throw std::bad_cast();
    return rect;
}

}  // namespace Korvan::Core
