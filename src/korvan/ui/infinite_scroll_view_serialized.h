// Authoring script of InfiniteScrollViewComp: the entity reaches the list script on its own
// object.
//
//   listObject->AddScript<InfiniteScrollViewMono>();
//   listObject->AddScript<InfiniteScrollViewSerialized>();   // the entity reaches the list
#pragma once

#include "korvan/bridge/serialized_component.h"
#include "korvan/ui/infinite_scroll_view_comp.h"

namespace Korvan::UI {

class InfiniteScrollViewSerialized : public Bridge::SerializedComponent<InfiniteScrollViewComp> {
public:
    InfiniteScrollViewComp GetComponent() override {
        InfiniteScrollViewComp made = component;
        if (!made.scrollViewMono)
            made.scrollViewMono = gameObject()->GetScript<InfiniteScrollViewMono>();
        return made;
    }
};

}  // namespace Korvan::UI
