// InfiniteScrollViewMono: a vertical list through a long run of numbered items that keeps only
// a window of live item objects, swapping one from one end to the other as the player scrolls
// past a threshold, with the view corrected so that nothing visible jumps.
//
//   auto* list = listObject->AddScript<InfiniteScrollViewMono>();
//   list->scrollRect = scroll;                  // its content has a VerticalLayoutGroup
//   list->Setup({1, 20, 500, InfiniteScrollViewSettings::Direction::TopToBottom,
//                [](int idx) { return MakeRow(idx); },
//                [](GameObject* row, int) { Object::Destroy(row); }});
#pragma once

#include <unordered_map>
#include <vector>

#include "korvan/ui/infinite_scroll_view_settings.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"
#include "platform/object/script.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/vertical_layout_group.h"

namespace Korvan::UI {

class InfiniteScrollViewMono : public Platform::Script {
public:
    Platform::Ref<Platform::ScrollRect> scrollRect;
    // Taken from the scroll view's content by Setup.
    Platform::Ref<Platform::VerticalLayoutGroup> verticalLayoutGroup;
    std::unordered_map<Platform::GameObject*, int> itemIdxMap;
    // Top first.
    std::vector<Platform::GameObject*> items;
    InfiniteScrollViewSettings settings;

    // Creates the first window of items and shows its start: the top for TopToBottom, the
    // bottom for BottomToTop. An error, changing nothing, without a scroll view whose content
    // has a vertical layout.
    void Setup(InfiniteScrollViewSettings newSettings);

    // One frame's swaps; the frame update runs it while the player is not dragging.
    void VerticalLayoutUpdate();
    // True while the player holds the scroll view.
    bool IsDragging() const;

    Platform::GameObject* CreateItem(int idx, bool addToTop);
    // The item's index; the object goes to destroyItemDelegate.
    int DestroyItem(Platform::GameObject* item);

protected:
    void Update() override;

private:
    // The vertical position moved by one item of height h, keeping the glide's velocity.
    void ShiftVerticalPosition(float h, float sign);
    bool ready_ = false;
};

}  // namespace Korvan::UI
