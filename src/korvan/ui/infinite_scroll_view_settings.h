// InfiniteScrollViewSettings: what an infinite list shows: which numbered items, how many live
// at once, how they are made and disposed of, and when the window of live items moves.
//
//   using Settings = InfiniteScrollViewSettings;
//   Settings levels(1, 12, 500, Settings::Direction::TopToBottom,   // items 1..500, 12 alive
//                   [](int idx) { return MakeLevelButton(idx); },
//                   [](Platform::GameObject* go, int) { Platform::Object::Destroy(go); });
#pragma once

#include <functional>
#include <utility>

#include "platform/object/game_object.h"

namespace Korvan::UI {

class InfiniteScrollViewSettings {
public:
    enum class Direction { TopToBottom = 0, BottomToTop = 1 };

    using CreateItem = std::function<Platform::GameObject*(int itemIdx)>;
    using DestroyItem = std::function<void(Platform::GameObject* go, int itemIdx)>;

    InfiniteScrollViewSettings() = default;
    InfiniteScrollViewSettings(int firstItemIdx, int numberOfLiveItems, int numberOfItems,
                               Direction direction, CreateItem createNewItemDelegate,
                               DestroyItem destroyItemDelegate)
        : firstItemIdx(firstItemIdx),
          numberOfLiveItems(numberOfLiveItems),
          numberOfItems(numberOfItems),
          createNewItemDelegate(std::move(createNewItemDelegate)),
          destroyItemDelegate(std::move(destroyItemDelegate)),
          direction(direction) {}

    int firstItemIdx = 1;
    int numberOfLiveItems = 0;
    // Items are numbered 1 to numberOfItems; the window never moves past either end.
    int numberOfItems = 0;
    // Makes the object that shows an item; it must be a UI object.
    CreateItem createNewItemDelegate;
    DestroyItem destroyItemDelegate;
    // Vertical scroll positions beyond which the window moves up or down by one item.
    float infiniteScrollTopThreshold = 0.7f;
    float infiniteScrollBottomThreshold = 0.3f;
    // Items swapped per pass and frame at most, so a fast fling costs no long frame.
    int nMaxItemGenerationPerFrame = 10;
    Direction direction = Direction::TopToBottom;
};

}  // namespace Korvan::UI
