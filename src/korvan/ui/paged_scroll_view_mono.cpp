// The pager: page sizes, page choice at the end of a drag, gliding onto the page.
#include "korvan/ui/paged_scroll_view_mono.h"

#include <cmath>

#include "korvan/ui/ui_math.h"
#include "platform/log/log.h"
#include "platform/math/mathf.h"
#include "platform/time/time.h"

namespace Korvan::UI {

using Platform::Mathf::Abs;
using Platform::Mathf::Clamp;

// Turns free dragging into stops on whole pages. Pages sit at equal steps over the normalized
// scroll range, so three pages stand at 0, 0.5 and 1. Setup hooks the drag events, whose handlers
// just set flags; Update reads them, picks currentPageIdx on release and moves the view towards it
// while no drag runs. LateUpdate clears onDragEnd, so a release that Update has handled is not
// handled again next frame.
float PagedScrollViewMono::PageStep() const {
    return pageCount() > 1 ? 1.0f / static_cast<float>(pageCount() - 1) : 0.0f;
}

void PagedScrollViewMono::Setup() {
    if (pageCount() < 2)
        Platform::Log::Warning("Pager '{}' has {} page(s); it needs at least two", name(),
                               pageCount());
    UpdatePageSizes();
    // Dropping the old handlers first lets Setup run again, even with another scroll view, without
    // a drag being reported twice.
    Unsubscribe();
    if (!scrollRect) return;
    subscribed_ = scrollRect;
    const Platform::Ref<PagedScrollViewMono> self(this);
    // The handlers test the captured reference, so an event arriving after the pager is gone does
    // nothing.
    beginToken_ = scrollRect->onBeginDrag.Subscribe([self] {
        if (self) self->OnBeginDrag();
    });
    endToken_ = scrollRect->onEndDrag.Subscribe([self] {
        if (self) self->OnEndDrag();
    });
}

void PagedScrollViewMono::Unsubscribe() {
    // Goes by subscribed_, because the public scrollRect may have been reassigned since Setup and
    // the tokens belong to the old view.
    if (Platform::ScrollRect* old = subscribed_.get()) {
        old->onBeginDrag.Unsubscribe(beginToken_);
        old->onEndDrag.Unsubscribe(endToken_);
    }
    subscribed_ = nullptr;
    beginToken_ = endToken_ = 0;
}

void PagedScrollViewMono::UpdatePageSizes() {
    if (!canvas) return;
    const Platform::Vector2 size = UIMath::CalculateFullScreenPageDeltaSize(*canvas);
    for (const auto& page : pages) {
        if (page) page->SetSizeDelta(size);
    }
}

void PagedScrollViewMono::SetPage(int pageIdx, bool animate) {
    currentPageIdx = pageCount() > 0 ? Clamp(pageIdx, 0, pageCount() - 1) : 0;
    // An animated change needs no more than the new index: Update glides there from the next step
    // on.
    if (!animate && scrollRect) {
        scrollRect->SetHorizontalNormalizedPosition(GetPageNormalizedPos(currentPageIdx));
        scrollRect->StopMovement();
    }
}

float PagedScrollViewMono::GetPageNormalizedPos(int pageIdx) const {
    return static_cast<float>(pageIdx) * PageStep();
}

float PagedScrollViewMono::GetNormalizedDistanceToScrollPos(int pageIdx) const {
    const float step = PageStep();
    // With three pages and the view at 0.6, page 1 gives 1 - 0.1 / 0.5 = 0.8. Without a view or a
    // second page the answer is 1.
    if (step <= 0 || !scrollRect) return 1;
    const float away =
        Abs(GetPageNormalizedPos(pageIdx) - scrollRect->horizontalNormalizedPosition());
    return 1 - Platform::Mathf::Clamp01(away / step);
}

void PagedScrollViewMono::OnBeginDrag() {
    onDrag = true;
}

void PagedScrollViewMono::OnEndDrag() {
    onDrag = false;
    onDragEnd = true;
}

void PagedScrollViewMono::Update() {
    const float step = PageStep();
    if (!scrollRect || step <= 0) return;
    const float position = scrollRect->horizontalNormalizedPosition();

    if (onDragEnd) {
        // Halves go to the even neighbour (the default rounding mode).
        const int nearest = static_cast<int>(std::nearbyint(position / step));
        // A short flick still rounds to the current page, so the threshold decides. With three
        // pages and a threshold of 0.1, leaving page 1 at 0.5 takes more than 0.05: a release at
        // 0.56 goes to page 2, one at 0.54 returns.
        if (nearest == currentPageIdx) {
            const float pagePos = GetPageNormalizedPos(currentPageIdx);
            if (Abs(position - pagePos) > step * pageChangeThreshold)
                currentPageIdx += position >= pagePos ? 1 : -1;
        } else {
            currentPageIdx = nearest;
        }
        // A flick outwards on the first or last page can step the index to -1 or pageCount().
        currentPageIdx = Clamp(currentPageIdx, 0, pageCount() - 1);
    }

    if (!onDrag) {
        const float target = GetPageNormalizedPos(currentPageIdx);
        const float distance = target - position;
        if (distance == 0) return;
        // The pager, not the scroll view's glide, moves the view between drags.
        scrollRect->StopMovement();
        // Speed shrinks with the distance down to snapSpeedMin: at the default settings 0.5 away
        // moves at 2.5 units per second, and under 0.2 the minimum of 1 takes over. The last step
        // lands on the target instead of passing it.
        const float maxStep =
            Platform::Mathf::Max(snapSpeedMin, Abs(distance) * snapSpeedMultiplier) *
            Platform::Time::deltaTime();
        scrollRect->SetHorizontalNormalizedPosition(
            Abs(distance) <= maxStep ? target : position + (distance > 0 ? maxStep : -maxStep));
    }
}

void PagedScrollViewMono::LateUpdate() {
    onDragEnd = false;
}

}  // namespace Korvan::UI
