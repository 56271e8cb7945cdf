// The scroll view under a finger: normalized positions, dragging through the content, the
// glide after letting go and the clamp at the ends; and the vertical layout it usually scrolls.
#include "platform/ui/scroll_rect.h"

#include <gtest/gtest.h>

#include "platform/object/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/vertical_layout_group.h"
#include "support/headless_game.h"

namespace Platform {
namespace {

class ScrollRectTest : public TestSupport::GameTest {
protected:
    // A 1000 x 1000 view centred on the screen over content 3100 tall, five rows of 500 with
    // gaps of 100 and a padding of 100 above and below.
    void SetUp() override {
        game.Boot([this] {
            auto* canvas = GameObject::CreateUI("Canvas")->AddScript<Canvas>();
            canvas->gameObject()->AddScript<GraphicRaycaster>();
            GameObject* view = GameObject::CreateUI("View", canvas->transform());
            // Without a scaler, canvas units are pixels here. On the 1080 x 1920 screen the view
            // spans x from 40 to 1040 and y from 460 to 1460, which decides whether the finger
            // positions below are inside it.
            view->rectTransform()->SetSizeDelta({1000, 1000});
            // The rows have no graphic, so this image is what the finger hits.
            view->AddScript<Image>();
            scroll = view->AddScript<ScrollRect>();
            scroll->horizontal = false;
            GameObject* content = GameObject::CreateUI("Content", view->transform());
            // Stretched across the view's width and hung from its top edge by the pivot, so the
            // content grows downward. The zero size leaves the width equal to the view's and the
            // height to the layout.
            content->rectTransform()->SetAnchorMin({0, 1});
            content->rectTransform()->SetAnchorMax({1, 1});
            content->rectTransform()->SetPivot({0.5f, 1});
            content->rectTransform()->SetSizeDelta({0, 0});
            layout = content->AddScript<VerticalLayoutGroup>();
            layout->spacing = 100;
            layout->padding = {20, 20, 100, 100};
            for (int i = 0; i < 5; ++i) {
                GameObject* row = GameObject::CreateUI("Row", content->transform());
                row->rectTransform()->SetSizeDelta({0, 500});
                rows[i] = row->rectTransform();
            }
            scroll->content = content->rectTransform();
            scroll->onBeginDrag.Subscribe([this] { ++begins; });
            scroll->onEndDrag.Subscribe([this] { ++ends; });
        });
        // Called directly so that the content is 3100 tall before a frame has run; several tests
        // measure it without a Step.
        layout->Layout();
    }

    ScrollRect* scroll = nullptr;
    VerticalLayoutGroup* layout = nullptr;
    RectTransform* rows[5] = {};
    int begins = 0;
    int ends = 0;
};

TEST_F(ScrollRectTest, LayoutStacksRowsFromTheTopAndSizesTheContent) {
    // Five rows of 500, four gaps of 100 and two paddings of 100: 2500 + 400 + 200 = 3100.
    EXPECT_EQ(scroll->content->rect().height, 3100);
    EXPECT_EQ(layout->PreferredHeight(), 3100);
    const float contentTop = scroll->content->GetWorldCorners()[1].y;
    for (int i = 0; i < 5; ++i) {
        const auto corners = rows[i]->GetWorldCorners();
        // Each row starts 600 below the one before, its height plus a gap: row 2 is at 100 + 1200
        // = 1300 below the top. The width is 1000 less the two side paddings of 20.
        EXPECT_FLOAT_EQ(contentTop - corners[1].y, 100 + i * 600.0f) << i;
        EXPECT_FLOAT_EQ(corners[2].x - corners[0].x, 960) << "width between the paddings";
    }
    // Takes away one row and one gap: 3100 - 500 - 100 = 2500.
    rows[1]->gameObject()->SetActive(false);
    layout->Layout();
    EXPECT_EQ(scroll->content->rect().height, 2500) << "inactive rows take no room";
}

TEST_F(ScrollRectTest, NormalizedPositionsMoveTheContentAcrossItsHiddenPart) {
    for (float v : {0.0f, 0.25f, 1.0f}) {
        scroll->SetVerticalNormalizedPosition(v);
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), v, 1e-5f);
        const float viewBottom = scroll->viewRect()->GetWorldCorners()[0].y;
        // The hidden part is 3100 - 1000 = 2100. At 0 the lower edges of content and view meet, at
        // 1 the content hangs 2100 below, and at 0.25 it hangs 525 below.
        EXPECT_NEAR(viewBottom - scroll->content->GetWorldCorners()[0].y, v * 2100, 1e-2f);
    }
    // The content is as wide as the view, so there is no hidden width to measure against and the
    // answer is 0.
    EXPECT_EQ(scroll->horizontalNormalizedPosition(), 0) << "no wider than the view";
}

TEST_F(ScrollRectTest, AFingerDragsTheContentThenItGlidesAndStopsAtTheEnd) {
    // Position 1 shows the top of the content, which leaves the full 2100 for an upward drag.
    scroll->SetVerticalNormalizedPosition(1);
    const float top = scroll->content->position().y;
    game.FingerDown({540, 900});
    game.Step();
    game.FingerMove({540, 905});
    game.Step();
    EXPECT_FALSE(scroll->dragging()) << "within the drag threshold";
    for (int i = 1; i <= 10; ++i) {
        // Ends at 905 + 300 = 1205, still inside the view.
        game.FingerMove({540, 905 + 30.0f * i});
        game.Step();
    }
    EXPECT_TRUE(scroll->dragging());
    EXPECT_EQ(begins, 1);
    // Measured from the press: 1205 - 900 = 305. The first 5 pixels, moved before the drag began,
    // are made up for and not lost.
    EXPECT_NEAR(scroll->content->position().y - top, 305, 1e-2f) << "follows the finger";

    game.FingerUp();
    game.Step();
    EXPECT_FALSE(scroll->dragging());
    EXPECT_EQ(ends, 1);
    EXPECT_GT(scroll->velocity().y, 0);
    const float released = scroll->content->position().y;
    // Long enough for the glide to die out. The velocity must then be exactly zero, not merely
    // small, so that the view comes to rest.
    game.Step(600);
    EXPECT_GT(scroll->content->position().y, released) << "glides on";
    EXPECT_EQ(scroll->velocity(), Vector2::zero());
    // 0 is the bottom end; the small margin is for rounding.
    EXPECT_GE(scroll->verticalNormalizedPosition(), -1e-4f) << "never past the bottom";
}

TEST_F(ScrollRectTest, APressOutsideTheViewDragsNothing) {
    scroll->SetVerticalNormalizedPosition(1);
    game.FingerDown({540, 100});
    game.Step();
    for (int i = 1; i <= 5; ++i) {
        // The finger goes from 100 up to 350, below the view's lower edge at 460 throughout, yet
        // far enough to pass the drag threshold.
        game.FingerMove({540, 100 + 50.0f * i});
        game.Step();
    }
    EXPECT_FALSE(scroll->dragging());
    EXPECT_EQ(begins, 0);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-5f);
}

}  // namespace
}  // namespace Platform
