// The UI showcase as the app runs it: stacked popups from its button, coins flying into the
// counter, the bar gliding to its raised target, and a rewarded ad from its page.
#include "game/content/showcase_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/game_module.h"
#include "korvan/ecs/filter.h"
#include "korvan/korvan_setup.h"
#include "korvan/ui/bar_comp.h"
#include "korvan/ui/currency_spawner_comp.h"
#include "korvan/ui/popup_comp.h"
#include "platform/app/application.h"
#include "platform/object/game_object.h"
#include "platform/scene/find_objects.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_draw_order.h"
#include "support/headless_game.h"

namespace Game {
namespace {

using Platform::GameObject;

class ShowcaseTest : public TestSupport::GameTest {
protected:
    // The flag, the start hooks and the scene registration must be in place before Boot. The
    // fixture's constructor runs before SetUp, which guarantees that order.
    ShowcaseTest() {
        Platform::Application::SetDevelopment(true);
        Korvan::InstallProgramStartHooks(&Game::RegisterComponents);
        RegisterShowcaseScene();
    }

    // A fatal failure here keeps the test body from running, so the tests use the controller
    // without checking it again.
    void SetUp() override {
        ASSERT_TRUE(game.Boot(kShowcaseScene));
        controller = Platform::FindObjectOfType<ShowcaseController>();
        ASSERT_NE(controller, nullptr);
        game.Step();
    }

    // Taps by screen position, not by calling the button: whatever lies on top at that point
    // receives the touch. Press and release fall in separate frames, so each call advances the
    // game by two. A missing object ends only this helper; the test itself goes on.
    void Tap(const std::string& name) {
        GameObject* go = GameObject::Find(name);
        ASSERT_NE(go, nullptr) << name;
        Platform::Canvas::ForceUpdateCanvases();
        const auto corners = go->rectTransform()->GetWorldCorners();
        game.FingerDown({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
        game.Step();
        game.FingerUp();
        game.Step();
    }

    // Sorted so that the expected lists do not depend on the order in which the query visits the
    // popups.
    std::vector<int> PopupOrders() {
        std::vector<int> orders;
        controller->world->Q().For<Korvan::UI::PopupComp>(
            [&](Korvan::UI::PopupComp& popup) { orders.push_back(popup.canvas->sortingOrder()); });
        std::sort(orders.begin(), orders.end());
        return orders;
    }

    // Not owned; it points at the script in the booted scene and is valid only while that scene is
    // loaded.
    ShowcaseController* controller = nullptr;
};

TEST_F(ShowcaseTest, PopupsStackAndCloseCoinsFlyHomeAndTheBarGlides) {
    Tap("OpenPopup");
    // The popup's shade keeps the page from taps; the next one opens from the popup.
    Tap("OpenPopup");
    EXPECT_EQ(PopupOrders(), std::vector<int>{10});
    // The first popup draws at 10 and one opened above it at 11, so closing the top one leaves 10.
    Tap("OpenAnother");
    EXPECT_EQ(PopupOrders(), (std::vector<int>{10, 11}));
    Tap("Close");
    game.Step();
    EXPECT_EQ(PopupOrders(), std::vector<int>{10}) << "the top one closed";
    Tap("Close");
    EXPECT_EQ(PopupOrders(), std::vector<int>{});

    Tap("AddCoins");
    int flying = 0;
    // The count is assigned, not summed, so the check expects a single spawner.
    controller->world->Q().For<Korvan::UI::CurrencySpawnerComp>(
        [&](Korvan::UI::CurrencySpawnerComp& s) { flying = s.liveParticles; });
    EXPECT_EQ(flying, ShowcaseController::kCoinsPerTap / ShowcaseController::kCoinsPerParticle);
    EXPECT_NE(GameObject::Find("Coin"), nullptr);
    // Coins fly above every widget of the page they cross: drawn after all of them.
    {
        // Climbs from the graphic to the root, so a graphic nested at any depth under the named
        // object counts as part of it.
        const auto onPage = [](const Platform::Graphic* g, const char* name) {
            for (const Platform::Transform* t = g->transform(); t; t = t->parent())
                if (t->gameObject()->name() == name) return true;
            return false;
        };
        std::vector<Platform::UIDrawItem> items;
        Platform::UIDrawOrder::Collect(items);
        std::size_t firstCoin = items.size(), lastWidget = 0;
        // A later index is drawn on top. Coins are tested first, so a coin parented under the page
        // counts as a coin, not a widget. With page, page, coin the loop ends with lastWidget 1
        // and firstCoin 2.
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (onPage(items[i].graphic, "Coin"))
                firstCoin = std::min(firstCoin, i);
            else if (onPage(items[i].graphic, "WidgetsPage"))
                lastWidget = i;
        }
        EXPECT_GT(lastWidget, 0u);
        EXPECT_GT(firstCoin, lastWidget);
    }
    Platform::Text* counter = controller->widgets.coinCounter.get();
    EXPECT_EQ(counter->text, "0") << "shown as the coins land";
    ASSERT_TRUE(game.StepUntil([&] { return counter->text == "50"; }, 120));
    // Waited for separately, since a coin object may outlast the moment its value is counted.
    ASSERT_TRUE(game.StepUntil([] { return GameObject::Find("Coin") == nullptr; }, 120))
        << "landed coins go";

    Tap("RaiseBar");
    auto& bar = controller->widgets.bar->entity.GetComponent<Korvan::UI::BarComp>();
    EXPECT_EQ(bar.targetFillAmount, ShowcaseController::kBarStep);
    EXPECT_GT(bar.currentFillAmount, 0);
    EXPECT_LT(bar.currentFillAmount, bar.targetFillAmount);
    // Exact equality is intended: the glide must end on the target itself, not just come close to
    // it.
    ASSERT_TRUE(game.StepUntil([&] { return bar.currentFillAmount == bar.targetFillAmount; }));
    EXPECT_FALSE(game.log().Contains(Platform::LogLevel::Error, "")) << "no content errors";
    EXPECT_FALSE(game.log().Contains(Platform::LogLevel::Warning, ""));
}

TEST_F(ShowcaseTest, TheAdsTabLeadsToARewardedAd) {
    Tap("TabAds");
    // Tap works out the button's position only once, so the pager must have all but stopped first;
    // index 2 is the ads page.
    ASSERT_TRUE(game.StepUntil([&] {
        return controller->widgets.pager->GetNormalizedDistanceToScrollPos(2) > 0.999f;
    })) << "glides onto the ads page";
    Tap("ShowRewarded");
    EXPECT_NE(GameObject::Find("FakeRewardAdPopup"), nullptr);
}

}  // namespace
}  // namespace Game
