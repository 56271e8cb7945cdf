// Markers for scene-editing tools; neither changes anything at run time.
//
//   go->AddScript<SelectionBaseMono>();       // an editor picks this object, not its children
#pragma once

#include "platform/object/script.h"

namespace Korvan::Core {

// Marks its object as the one to select when a child is picked in a scene editor.
class SelectionBaseMono : public Platform::Script {};

// On a reflected field (KORVAN_FIELD_ATTR): tooling fills the field from the object's children.
struct GetComponentInChildrenAttribute {};

}  // namespace Korvan::Core
