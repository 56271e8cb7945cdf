// The pager: full-screen pages, jumps, the page chosen when a drag ends, and the glide onto it;
// scroll views reached from their bound entities.
#include "korvan/ui/paged_scroll_view_mono.h"

#include <gtest/gtest.h>

#include "korvan/ui/bar_currency_test_world.h"
#include "korvan/ui/infinite_scroll_view_serialized.h"
#include "korvan/ui/page_button_serialized.h"
#include "korvan/ui/paged_scroll_view_serialized.h"
#include "platform/object/game_object.h"
#include "platform/ui/image.h"
#include "support/headless_game.h"

namespace Korvan::UI {
namespace {

using Platform::GameObject;

// Five pages of 1080 lie side by side in a content 5400 wide. With one page visible, 4320 can be
// scrolled, so a page is 0.25 of the normalized position and page i rests at i * 0.25.
class PagerTest : public TestSupport::GameTest {
protected:
    void SetUp() override {
        game.Boot([this] {
            auto* canvas = GameObject::CreateUI("Canvas")->AddScript<Platform::Canvas>();
            GameObject* view = GameObject::CreateUI("Pager", canvas->transform());
            view->rectTransform()->SetAnchorMin({0, 0});
            view->rectTransform()->SetAnchorMax({1, 1});
            view->rectTransform()->SetSizeDelta({0, 0});
            view->AddScript<Platform::Image>();
            scroll = view->AddScript<Platform::ScrollRect>();
            scroll->vertical = false;
            GameObject* content = GameObject::CreateUI("Pages", view->transform());
            content->rectTransform()->SetAnchorMin({0, 0});
            // The content stretches with the view's height but keeps a fixed width measured from
            // the left edge, so page offsets count from the start of the first page.
            content->rectTransform()->SetAnchorMax({0, 1});
            content->rectTransform()->SetPivot({0, 0.5f});
            content->rectTransform()->SetSizeDelta({5 * 1080, 0});
            scroll->content = content->rectTransform();
            pager = view->AddScript<PagedScrollViewMono>();
            pager->canvas = canvas;
            pager->scrollRect = scroll;
            for (int i = 0; i < 5; ++i) {
                // The pages get no size here. Setup gives them the size of the screen, which the
                // first test checks.
                GameObject* page = GameObject::CreateUI("Page", content->transform());
                page->rectTransform()->SetAnchorMin({0, 0.5f});
                page->rectTransform()->SetAnchorMax({0, 0.5f});
                page->rectTransform()->SetPivot({0, 0.5f});
                page->rectTransform()->SetAnchoredPosition({i * 1080.0f, 0});
                pager->pages.push_back(page->rectTransform());
            }
        });
        // Setup runs after Boot, when the canvas, the scroll view and the list of pages are all
        // assigned.
        pager->Setup();
    }

    Platform::ScrollRect* scroll = nullptr;
    PagedScrollViewMono* pager = nullptr;
};

TEST_F(PagerTest, PagesFillTheScreenAndJumpsLandAtOnce) {
    for (const auto& page : pager->pages)
        EXPECT_EQ(page->sizeDelta(), Platform::Vector2(1080, 1920));
    // With false the view jumps in the same call, so the position can be read without stepping the
    // game.
    pager->SetPage(3, false);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.75f, 1e-5f);
    // Despite its name the result is a closeness: 1 on the page itself, falling to 0 at one page
    // away or more. At 0.625, halfway between page 2 at 0.5 and page 3 at 0.75, it is 0.5.
    EXPECT_NEAR(pager->GetNormalizedDistanceToScrollPos(3), 1, 1e-4f);
    EXPECT_NEAR(pager->GetNormalizedDistanceToScrollPos(2), 0, 1e-4f);
    scroll->SetHorizontalNormalizedPosition(0.625f);
    EXPECT_NEAR(pager->GetNormalizedDistanceToScrollPos(2), 0.5f, 1e-4f);
    EXPECT_NEAR(pager->GetNormalizedDistanceToScrollPos(0), 0, 1e-4f);
}

TEST_F(PagerTest, ADragEndChoosesThePageAndTheViewGlidesOntoIt) {
    struct Case {
        int fromPage;
        float endPosition;
        int page;
    };
    // The nearest page is tried first: 0.63 / 0.25 = 2.52 gives 3, and 0.375 / 0.25 = 1.5 gives
    // the even 2. If that is the page the drag began on, a move of more than 0.025 turns one page
    // in its direction. So from page 2, 0.53 turns forward by 0.03, 0.52 stays, and 0.375 goes
    // back to 1.
    const Case cases[] = {
        {2, 0.53f, 3},                  // a flick of more than a tenth of a page turns it
        {2, 0.52f, 2},                  // a smaller one does not
        {2, 0.63f, 3},                  // the nearest page
        {1, 0.375f, 2},                 // half-way: the even neighbour
        {2, 0.375f, 1},                 // the same point, but a flick back from page 2
        {0, 0.0f, 0},   {4, 0.99f, 4},  // towards the end, held to the last page
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fromPage << " -> " << c.endPosition);
        // The jump fixes the page from which the flick is measured, whatever the case before it
        // left behind.
        pager->SetPage(c.fromPage, false);
        scroll->OnBeginDrag({540, 960});
        EXPECT_TRUE(pager->onDrag);
        scroll->SetHorizontalNormalizedPosition(c.endPosition);
        // A frame passes with the finger still down. The position must stay where it was put, so
        // the glide may not pull at the view during a drag.
        game.Step();
        EXPECT_EQ(pager->currentPageIdx, c.fromPage) << "no snapping while dragging";
        EXPECT_NEAR(scroll->horizontalNormalizedPosition(), c.endPosition, 1e-4f);
        scroll->OnEndDrag();
        // This one step both chooses the page and clears onDragEnd. If the flag stayed set, the
        // choice would be made again from a position already gliding.
        game.Step();
        EXPECT_EQ(pager->currentPageIdx, c.page);
        EXPECT_FALSE(pager->onDragEnd) << "only for the frame the drag ended in";
        const float target = pager->GetPageNormalizedPos(c.page);
        // The comparison is exact on purpose: the glide has to finish by setting the target
        // itself. One that only came ever closer would use up the 120 steps and fail.
        ASSERT_TRUE(
            game.StepUntil([&] { return scroll->horizontalNormalizedPosition() == target; }, 120))
            << scroll->horizontalNormalizedPosition();
    }
}

// Only the links are tested here, so the views get no pages and no Setup. Each view's mono script
// sits on the same object as its serialized script, and the component made from that must point
// back to it.
TEST(ScrollViewEntities, BoundScrollViewsAreReachedFromTheirEntities) {
    Testing::BarCurrencyWorld ui;
    GameObject* pager = nullptr;
    GameObject* list = nullptr;
    ui.Boot([&] {
        pager = GameObject::CreateUI("Pager");
        pager->AddScript<PagedScrollViewMono>();
        pager->AddScript<Bridge::GameObjectEntity>();
        pager->AddScript<PagedScrollViewSerialized>();
        pager->AddScript<PageButtonSerialized>()->component.pageIdx = 2;
        list = GameObject::CreateUI("List");
        list->AddScript<InfiniteScrollViewMono>();
        list->AddScript<Bridge::GameObjectEntity>();
        list->AddScript<InfiniteScrollViewSerialized>();
    });
    const Ecs::Entity pagerEntity = Testing::BarCurrencyWorld::EntityOf(pager);
    // The raw pointers are compared, so the component has to refer to this very script and not
    // just to one of the same type.
    EXPECT_EQ(pagerEntity.GetComponent<PagedScrollViewComp>().scrollViewMono.get(),
              pager->GetScript<PagedScrollViewMono>());
    EXPECT_EQ(pagerEntity.GetComponent<PageButtonComp>().pageIdx, 2);
    EXPECT_EQ(Testing::BarCurrencyWorld::EntityOf(list)
                  .GetComponent<InfiniteScrollViewComp>()
                  .scrollViewMono.get(),
              list->GetScript<InfiniteScrollViewMono>());
}

}  // namespace
}  // namespace Korvan::UI
