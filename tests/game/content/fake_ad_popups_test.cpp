// The game's ad set-up as the service provider builds it: fake popups in development mode, with
// their buttons in order and tappable on screen, and log lines in a built app.
#include "game/content/fake_ad_popups.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/content/service_provider_template.h"
#include "korvan/services/ad_editor_handler.h"
#include "korvan/services/ad_editor_log_handler.h"
#include "korvan/services/ad_service.h"
#include "platform/app/application.h"
#include "platform/input/screen.h"
#include "platform/object/game_object.h"
#include "platform/resources/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "support/headless_game.h"

namespace Game {
namespace {

using Korvan::Services::AdService;
using Platform::GameObject;

// The flag, the provider template and the popups are all set up before Boot, because the ad
// service is built during it and the test reads its handler straight afterwards. Boot is checked
// with EXPECT_TRUE since an ASSERT_ macro cannot be used in a function that returns a value;
// callers therefore check the returned pointer themselves.
AdService* BootWithAds(TestSupport::HeadlessGame& game, bool development) {
    Platform::Application::SetDevelopment(development);
    Platform::Resources::Register(ServiceProviderTemplate());
    RegisterFakeAdPopups();
    EXPECT_TRUE(game.Boot([] { GameObject::Create("Menu"); }));
    return AdService::Instance();
}

// Layout is forced first so that the corners are current even before the next frame. Corners 0 and
// 2 are diagonal opposites, so their average is the middle: (100, 40) and (300, 80) give (200,
// 60).
Platform::Vector2 CentreOf(const Platform::Script* widget) {
    Platform::Canvas::ForceUpdateCanvases();
    const auto corners = widget->gameObject()->rectTransform()->GetWorldCorners();
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

TEST(FakeAdPopups, DevelopmentShowsTappablePopupsAndABannerStrip) {
    TestSupport::HeadlessGame game;
    AdService* ads = BootWithAds(game, true);
    ASSERT_NE(ads, nullptr);
    ASSERT_NE(dynamic_cast<Korvan::Services::AdEditorHandler*>(ads->Handler), nullptr);
    for (const char* name : {"FakeInterAdPopup", "FakeRewardAdPopup", "FakeBannerAdPopup"})
        EXPECT_NE(Platform::Resources::Load(name), nullptr) << name;

    // The counter is static, so a value left by an earlier test in the same process would
    // otherwise carry over.
    Korvan::Services::AdEditorHandler::counter = 0;
    std::vector<std::string> heard;
    ASSERT_TRUE(ads->ShowRewarded([&](bool watched) { heard.push_back(watched ? "yes" : "no"); }));
    GameObject* popup = GameObject::Find("FakeRewardAdPopup");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetScript<Platform::Canvas>()->sortingOrder(), 9999);
    std::vector<std::string> names;
    const auto buttons = popup->GetScriptsInChildren<Platform::Button>();
    for (const Platform::Button* button : buttons) names.push_back(button->name());
    // The tap below picks its button by index, so a wrong order has to stop the test here; index 1
    // is "Watched".
    ASSERT_EQ(names, (std::vector<std::string>{"Skip", "Watched", "Fail"}));

    const Platform::Vector2 watched = CentreOf(buttons[1]);
    game.FingerDown(watched);
    game.Step();
    game.FingerUp();
    // The answer may take some frames to arrive, hence a wait of up to 90. Comparing the whole
    // list then also catches a second call or a "no".
    ASSERT_TRUE(game.StepUntil([&] { return !heard.empty(); }, 90));
    EXPECT_EQ(heard, std::vector<std::string>{"yes"});

    // The banner's strip is as tall as the height the service reports.
    ads->ShowBanner();
    GameObject* banner = GameObject::Find("FakeBannerAdPopup");
    ASSERT_NE(banner, nullptr);
    Platform::Canvas::ForceUpdateCanvases();
    // The strip is the banner's first child, so it must stay at index 0.
    const auto corners = banner->transform()->GetChild(0)->AsRect()->GetWorldCorners();
    EXPECT_NEAR(corners[2].y - corners[0].y, ads->GetBannerHeight(), 1.0f);
    ads->HideBanner();
    game.Step();
    EXPECT_EQ(GameObject::Find("FakeBannerAdPopup"), nullptr);
}

TEST(FakeAdPopups, ABuiltAppLogsItsAds) {
    TestSupport::HeadlessGame game;
    AdService* ads = BootWithAds(game, false);
    ASSERT_NE(ads, nullptr);
    ASSERT_NE(dynamic_cast<Korvan::Services::AdEditorLogHandler*>(ads->Handler), nullptr);
    bool closed = false;
    // No frame is stepped between the call and the check: the callback has to run inside ShowInter
    // itself.
    EXPECT_TRUE(ads->ShowInter([&] { closed = true; }));
    EXPECT_TRUE(closed);
    EXPECT_TRUE(game.log().Contains("[AdEditorLogHandler] ShowInter"));
}

}  // namespace
}  // namespace Game
