// KorRectTransform: a UI object's transform as the rectangle it is.
//
//   Platform::RectTransform* rect = KorRectTransform(panel);   // null when it is no UI object
#pragma once

#include "platform/object/game_object.h"
#include "platform/object/rect_transform.h"

namespace Korvan::Core {

// Throws std::bad_cast when the object's transform is a plain one (not a UI object).
Platform::RectTransform* KorRectTransform(const Platform::GameObject* go);

}  // namespace Korvan::Core
