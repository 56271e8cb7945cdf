// PagedScrollViewComp: reaches a pager's script from its entity.
//
//   entity.GetComponent<PagedScrollViewComp>().scrollViewMono->SetPage(1, true);
#pragma once

#include "korvan/ui/paged_scroll_view_mono.h"
#include "platform/object/ref.h"

namespace Korvan::UI {

struct PagedScrollViewComp {
    Platform::Ref<PagedScrollViewMono> scrollViewMono;
};

}  // namespace Korvan::UI
