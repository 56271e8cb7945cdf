// Authoring script of PageButtonComp; put it beside a ButtonSerialized, whose clicks name the
// page to go to.
#pragma once

#include "korvan/bridge/serialized_component.h"
#include "korvan/ui/page_button_comp.h"

namespace Korvan::UI {

class PageButtonSerialized : public Bridge::SerializedComponent<PageButtonComp> {};

}  // namespace Korvan::UI
