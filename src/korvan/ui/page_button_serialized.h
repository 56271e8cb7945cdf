// Authoring script of PageButtonComp; put it beside a ButtonSerialized, whose clicks name the
// page to go to.
//
//   tab->AddScript<ButtonSerialized>();
//   tab->AddScript<PageButtonSerialized>()->component.pageIdx = 2;
#pragma once

#include "korvan/bridge/serialized_component.h"
#include "korvan/ui/page_button_comp.h"

namespace Korvan::UI {

class PageButtonSerialized : public Bridge::SerializedComponent<PageButtonComp> {};

}  // namespace Korvan::UI
