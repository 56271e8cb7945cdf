// The infinite list: its first window, swaps at the thresholds with the view held in place,
// the ends of the numbered run, the cap per frame, and no swaps under the player's finger.
#include "korvan/ui/infinite_scroll_view_mono.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/object/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "support/headless_game.h"

namespace Korvan::UI {
namespace {

using Platform::GameObject;
using Direction = InfiniteScrollViewSettings::Direction;

constexpr float kRowHeight = 100;
constexpr float kSpacing = 10;
constexpr int kLive = 20;
// 20 rows of 100 with 19 gaps of 10, in a viewport 1000 tall.
constexpr float kHidden = kLive * kRowHeight + (kLive - 1) * kSpacing - 1000;
// The normalized position covers only the part that does not fit the viewport: 2000 + 190 - 1000 =
// 1190. One row with its gap is 110 of that, so a swap moves the position by about 0.092.
constexpr float kOneRow = (kRowHeight + kSpacing) / kHidden;

class InfiniteListTest : public TestSupport::GameTest {
protected:
    void Build(Direction direction, int numberOfItems) {
        game.Boot([this] {
            auto* canvas = GameObject::CreateUI("Canvas")->AddScript<Platform::Canvas>();
            GameObject* view = GameObject::CreateUI("List", canvas->transform());
            view->rectTransform()->SetSizeDelta({1000, 1000});
            view->AddScript<Platform::Image>();
            scroll = view->AddScript<Platform::ScrollRect>();
            scroll->horizontal = false;
            // Without inertia the view moves only when a test or the list moves it, so the
            // positions can be compared exactly.
            scroll->inertia = false;
            GameObject* content = GameObject::CreateUI("Content", view->transform());
            // Anchors and pivot at the top edge make the content grow downwards. Adding or
            // removing a row at the top would therefore shift all the others unless the list
            // corrects the position.
            content->rectTransform()->SetAnchorMin({0, 1});
            content->rectTransform()->SetAnchorMax({1, 1});
            content->rectTransform()->SetPivot({0.5f, 1});
            content->rectTransform()->SetSizeDelta({0, 0});
            content->AddScript<Platform::VerticalLayoutGroup>()->spacing = kSpacing;
            scroll->content = content->rectTransform();
            list = view->AddScript<InfiniteScrollViewMono>();
            list->scrollRect = scroll;
        });
        // Numbering starts at 1. The list asks the first callback for a row by its number and
        // hands rows it drops to the second, which has to destroy them itself.
        list->Setup({1, kLive, numberOfItems, direction,
                     [this](int idx) {
                         GameObject* row = GameObject::CreateUI("Row " + std::to_string(idx));
                         row->rectTransform()->SetSizeDelta({0, kRowHeight});
                         ++created;
                         return row;
                     },
                     [this](GameObject* row, int idx) {
                         destroyed.push_back(idx);
                         Platform::Object::Destroy(row);
                     }});
    }

    // The lookup throws for an object the list no longer tracks, so a stale entry in items fails
    // the test instead of reading as row 0.
    int Idx(GameObject* item) { return list->itemIdxMap.at(item); }
    int TopIdx() { return Idx(list->items.front()); }
    int BottomIdx() { return Idx(list->items.back()); }

    Platform::ScrollRect* scroll = nullptr;
    InfiniteScrollViewMono* list = nullptr;
    int created = 0;
    std::vector<int> destroyed;
};

TEST_F(InfiniteListTest, SetupShowsTheTopOfADownwardList) {
    Build(Direction::TopToBottom, 50);
    ASSERT_EQ(list->items.size(), static_cast<std::size_t>(kLive));
    EXPECT_EQ(TopIdx(), 1);
    EXPECT_EQ(BottomIdx(), kLive);
    EXPECT_EQ(list->items.front()->transform()->GetSiblingIndex(), 0);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);
    // The view rests at the very top, where a row would be added above, but there is no row before
    // 1. Any extra creation in these frames would show in the count.
    game.Step(3);
    EXPECT_EQ(created, kLive) << "at item 1 nothing more is added at the top";
}

TEST_F(InfiniteListTest, SetupShowsTheBottomOfAnUpwardList) {
    Build(Direction::BottomToTop, 50);
    // Here the numbers grow upwards. The front of items is still the topmost row, so it holds 20
    // while row 1 is at the bottom.
    EXPECT_EQ(TopIdx(), kLive);
    EXPECT_EQ(BottomIdx(), 1);
    EXPECT_EQ(list->items.front()->transform()->GetSiblingIndex(), 0);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4f);
    game.Step(3);
    EXPECT_EQ(created, kLive);
}

TEST_F(InfiniteListTest, PassingTheBottomThresholdMovesTheWindowDownOneRowWithoutAJump) {
    Build(Direction::TopToBottom, 50);
    scroll->SetVerticalNormalizedPosition(0.25f);
    // Row 15 is in the window both before the swap (1 to 20) and after it (2 to 21), so its place
    // on screen can be compared.
    GameObject* row15 = list->items[14];
    const float y15 = row15->transform()->position().y;

    game.Step();
    EXPECT_EQ(TopIdx(), 2);
    EXPECT_EQ(BottomIdx(), kLive + 1);
    EXPECT_EQ(destroyed, std::vector<int>{1});
    // Below the view 0.25 * 1190 = 297.5 units were hidden. The new row makes that 407.5 while the
    // total stays the same, which gives about 0.342.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.25f + kOneRow, 1e-4f);
    EXPECT_NEAR(row15->transform()->position().y, y15, 0.01f) << "the view stays in place";
    EXPECT_EQ(list->items.size(), static_cast<std::size_t>(kLive));

    // And back up past the top threshold.
    scroll->SetVerticalNormalizedPosition(0.75f);
    game.Step();
    EXPECT_EQ(TopIdx(), 1);
    EXPECT_EQ(destroyed.back(), kLive + 1);
    // Going up is the mirror case: row 1 returns, row 21 is dropped, and the position falls from
    // 0.75 to about 0.658.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.75f - kOneRow, 1e-4f);
}

TEST_F(InfiniteListTest, AFastFlingSwapsAtMostTenPerFrameAndStopsAtTheEndOfTheRun) {
    Build(Direction::TopToBottom, 50);
    // Thresholds that are always passed: only the cap and the run's end stop the swaps.
    list->settings.infiniteScrollBottomThreshold = 2;
    list->settings.infiniteScrollTopThreshold = 2;
    scroll->SetVerticalNormalizedPosition(0);
    game.Step();
    // The window ended at row 20, so ten swaps in one frame bring it to row 30.
    EXPECT_EQ(BottomIdx(), kLive + 10);
    EXPECT_EQ(destroyed.size(), 10u);
    // Two more frames of ten reach row 50. The other three show that nothing is swapped past the
    // end, which leaves rows 31 to 50.
    game.Step(5);
    EXPECT_EQ(BottomIdx(), 50);
    EXPECT_EQ(TopIdx(), 50 - kLive + 1);
}

TEST_F(InfiniteListTest, NothingIsSwappedWhileThePlayerDrags) {
    Build(Direction::BottomToTop, 50);
    scroll->SetVerticalNormalizedPosition(0.9f);
    // The position is already past the top threshold when the drag starts, so only the drag can
    // hold the swaps back.
    scroll->OnBeginDrag({540, 960});
    game.Step(2);
    EXPECT_EQ(TopIdx(), kLive);
    scroll->OnEndDrag();
    game.Step();
    EXPECT_GT(TopIdx(), kLive) << "BottomToTop grows upwards";
    // Swaps go on within one frame until the position is no longer above 0.7. From 0.9 that takes
    // three steps of about 0.092, ending near 0.623. The lower bound shows that it stops there and
    // does not take a row too many.
    EXPECT_LE(scroll->verticalNormalizedPosition(), 0.7f);
    EXPECT_GT(scroll->verticalNormalizedPosition(), 0.7f - kOneRow);
}

}  // namespace
}  // namespace Korvan::UI
