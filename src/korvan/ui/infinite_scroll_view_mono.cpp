// The infinite list's window of live items and its swaps at the thresholds.
#include "korvan/ui/infinite_scroll_view_mono.h"

#include <variant>

#include "korvan/core/reflection_utils.h"
#include "platform/log/log.h"

namespace Korvan::UI {

using Platform::GameObject;
using Direction = InfiniteScrollViewSettings::Direction;

// Keeps a sliding window of list items alive. Setup stores the settings, fills the window and sets
// ready_, without which the per-frame Update does nothing. VerticalLayoutUpdate then trades an
// item at one end for a new one at the other when the scroll position passes a threshold, and
// ShiftVerticalPosition corrects the position for it. CreateItem and DestroyItem keep items and
// itemIdxMap in step, so additions and removals have to go through them.
void InfiniteScrollViewMono::Setup(InfiniteScrollViewSettings newSettings) {
    Platform::RectTransform* content = scrollRect ? scrollRect->content.get() : nullptr;
    Platform::VerticalLayoutGroup* layout =
        content ? content->gameObject()->GetScript<Platform::VerticalLayoutGroup>() : nullptr;
    if (layout == nullptr || !newSettings.createNewItemDelegate ||
        !newSettings.destroyItemDelegate) {
        Platform::Log::Error(
            "Infinite list '{}' needs a scroll view whose content has a vertical layout, and "
            "both item delegates",
            name());
        return;
    }
    settings = std::move(newSettings);
    verticalLayoutGroup = layout;
    const bool addToTop = settings.direction == Direction::BottomToTop;
    // For BottomToTop each item is inserted above the last, which leaves the first one at the
    // bottom: starting at 1 with 3 live items, the order from the top is 3, 2, 1.
    for (int i = 0; i < settings.numberOfLiveItems; ++i)
        CreateItem(settings.firstItemIdx + i, addToTop);
    // The layout runs first because the normalized position is relative to the content's height.
    verticalLayoutGroup->Layout();
    scrollRect->SetVerticalNormalizedPosition(addToTop ? 0.0f : 1.0f);
    ready_ = true;
}

GameObject* InfiniteScrollViewMono::CreateItem(int idx, bool addToTop) {
    GameObject* item = settings.createNewItemDelegate(idx);
    if (item == nullptr || item->rectTransform() == nullptr) {
        Platform::Log::Error("Infinite list '{}': item {} was not made as a UI object", name(),
                             idx);
        if (item != nullptr) settings.destroyItemDelegate(item, idx);
        return nullptr;
    }
    item->transform()->SetParent(scrollRect->content.get(), false);
    itemIdxMap[item] = idx;
    if (addToTop) {
        items.insert(items.begin(), item);
        item->transform()->SetAsFirstSibling();
    } else {
        items.push_back(item);
        item->transform()->SetAsLastSibling();
    }
    return item;
}

int InfiniteScrollViewMono::DestroyItem(GameObject* item) {
    std::erase(items, item);
    int idx = 0;
    if (auto found = itemIdxMap.find(item); found != itemIdxMap.end()) {
        idx = found->second;
        itemIdxMap.erase(found);
    }
    // Both records are dropped before the delegate runs, as it may destroy the object.
    settings.destroyItemDelegate(item, idx);
    return idx;
}

bool InfiniteScrollViewMono::IsDragging() const {
    if (!scrollRect) return false;
    // Read by member name through reflection; a missing or non-bool value counts as not dragging,
    // so swaps go on.
    const auto dragging = Core::ReflectionUtils::KorGet(*scrollRect, "m_Dragging");
    const bool* value = dragging ? std::get_if<bool>(&*dragging) : nullptr;
    return value != nullptr && *value;
}

void InfiniteScrollViewMono::Update() {
    if (!ready_ || !scrollRect || IsDragging()) return;
    VerticalLayoutUpdate();
}

void InfiniteScrollViewMono::ShiftVerticalPosition(float h, float sign) {
    const float hidden = scrollRect->content->rect().height - scrollRect->viewRect()->rect().height;
    if (hidden <= 0) return;
    const Platform::Vector2 velocity = scrollRect->velocity();
    // With items 90 high, spacing 10 and 500 hidden, one swap shifts the position by 100 / 500 =
    // 0.2.
    scrollRect->SetVerticalNormalizedPosition(scrollRect->verticalNormalizedPosition() +
                                              sign * (h + verticalLayoutGroup->spacing) / hidden);
    scrollRect->SetVelocity(velocity);
}

void InfiniteScrollViewMono::VerticalLayoutUpdate() {
    if (!ready_ || !scrollRect || !scrollRect->content || !verticalLayoutGroup || items.empty())
        return;
    // Content no taller than the view cannot scroll: the window has nowhere to go.
    if (scrollRect->content->rect().height <= scrollRect->viewRect()->rect().height) return;
    const bool bottomToTop = settings.direction == Direction::BottomToTop;

    for (int round = 0;
         round < settings.nMaxItemGenerationPerFrame &&
         scrollRect->verticalNormalizedPosition() > settings.infiniteScrollTopThreshold;
         ++round) {
        const int a = itemIdxMap[items.front()];
        // One test serves both directions: at 1 there is no item a - 1, and at numberOfItems there
        // is no item a + 1.
        if (a < 2 || a >= settings.numberOfItems) break;
        GameObject* created = CreateItem(bottomToTop ? a + 1 : a - 1, true);
        if (created == nullptr) break;
        const float h = created->rectTransform()->rect().height;
        DestroyItem(items.back());
        verticalLayoutGroup->Layout();
        ShiftVerticalPosition(h, -1);
    }

    // The thresholds need a gap wider than one shift: a top swap at 0.72 with a shift of 0.5 would
    // land at 0.22, under 0.3, and this pass would swap back.
    for (int round = 0;
         round < settings.nMaxItemGenerationPerFrame &&
         scrollRect->verticalNormalizedPosition() < settings.infiniteScrollBottomThreshold;
         ++round) {
        const int a = itemIdxMap[items.back()];
        if (a < 2 || a >= settings.numberOfItems) break;
        if (CreateItem(bottomToTop ? a - 1 : a + 1, false) == nullptr) break;
        // Measured before DestroyItem, since the item may be gone afterwards.
        const float h = items.front()->rectTransform()->rect().height;
        DestroyItem(items.front());
        verticalLayoutGroup->Layout();
        ShiftVerticalPosition(h, +1);
    }
}

}  // namespace Korvan::UI
