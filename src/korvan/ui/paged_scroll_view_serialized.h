// Authoring script of PagedScrollViewComp: the entity reaches the pager script on its own
// object.
//
//   pagerObject->AddScript<PagedScrollViewMono>();
//   pagerObject->AddScript<PagedScrollViewSerialized>();   // the entity reaches the pager
#pragma once

#include "korvan/bridge/serialized_component.h"
#include "korvan/ui/paged_scroll_view_comp.h"

namespace Korvan::UI {

class PagedScrollViewSerialized : public Bridge::SerializedComponent<PagedScrollViewComp> {
public:
    PagedScrollViewComp GetComponent() override {
        PagedScrollViewComp made = component;
        if (!made.scrollViewMono)
            made.scrollViewMono = gameObject()->GetScript<PagedScrollViewMono>();
        return made;
    }
};

}  // namespace Korvan::UI
