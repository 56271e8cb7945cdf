// PagedScrollViewMono: a horizontal pager of full-screen pages on a scroll view. After a drag
// it settles on the nearest page, or on the next one towards the drag when a short flick has
// moved the view more than pageChangeThreshold of a page away; between drags it glides to the
// current page. Needs at least two pages.
//
//   auto* pager = pagerObject->AddScript<PagedScrollViewMono>();
//   pager->canvas = canvas;
//   pager->scrollRect = scroll;
//   pager->pages = {shop, levels, settings};
//   pager->Setup();
//   pager->SetPage(1, false);
#pragma once

#include <vector>

#include "platform/event/event.h"
#include "platform/object/rect_transform.h"
#include "platform/object/ref.h"
#include "platform/object/script.h"
#include "platform/ui/canvas.h"
#include "platform/ui/scroll_rect.h"

namespace Korvan::UI {

class PagedScrollViewMono : public Platform::Script {
public:
    Platform::Ref<Platform::Canvas> canvas;
    Platform::Ref<Platform::ScrollRect> scrollRect;
    float snapSpeedMultiplier = 5;
    // Normalized scroll units per second.
    float snapSpeedMin = 1;
    // A fraction of one page step.
    float pageChangeThreshold = 0.1f;
    int currentPageIdx = 0;
    std::vector<Platform::Ref<Platform::RectTransform>> pages;
    bool onDrag = false;
    bool onDragEnd = false;

    // Sizes the pages to the screen and listens to the scroll view's drags.
    void Setup();
    // Every page the full screen's size in canvas units.
    void UpdatePageSizes();
    // Out-of-range pages are held to the first or last; without animation the view jumps.
    void SetPage(int pageIdx, bool animate);
    float GetPageNormalizedPos(int pageIdx) const;
    // 1 when the view rests on the page, falling to 0 one page away.
    float GetNormalizedDistanceToScrollPos(int pageIdx) const;
    int pageCount() const { return static_cast<int>(pages.size()); }

    void OnBeginDrag();
    void OnEndDrag();

protected:
    void Update() override;
    void LateUpdate() override;

private:
    float PageStep() const;
    void Unsubscribe();

    Platform::Ref<Platform::ScrollRect> subscribed_;
    Platform::EventToken beginToken_ = 0;
    Platform::EventToken endToken_ = 0;
};

}  // namespace Korvan::UI
