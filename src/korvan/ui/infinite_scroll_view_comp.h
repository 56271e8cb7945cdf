// InfiniteScrollViewComp: reaches an infinite list's script from its entity.
//
//   InfiniteScrollViewMono* list =
//       entity.GetComponent<InfiniteScrollViewComp>().scrollViewMono.get();
#pragma once

#include "korvan/ui/infinite_scroll_view_mono.h"
#include "platform/object/ref.h"

namespace Korvan::UI {

struct InfiniteScrollViewComp {
    Platform::Ref<InfiniteScrollViewMono> scrollViewMono;
};

}  // namespace Korvan::UI
