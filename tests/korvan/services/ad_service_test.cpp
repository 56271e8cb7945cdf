// The ad service with the development handlers in a running headless game: the tenth check
// finding no ad, fake popups closing, skipping, watching and failing, the watchdog closing ads
// whose network never reports back, late reports ignored, portrait after every close, the
// banner shown once.
#include "korvan/services/ad_service.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "korvan/services/ad_editor_handler.h"
#include "korvan/services/ad_editor_log_handler.h"
#include "korvan/services/ad_fake_popup.h"
#include "korvan/services/service_provider.h"
#include "platform/app/application.h"
#include "platform/input/screen.h"
#include "platform/object/game_object.h"
#include "platform/resources/resources.h"
#include "platform/scene/find_objects.h"
#include "platform/time/time.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "support/headless_game.h"

using namespace Korvan::Services;
using Platform::GameObject;
using Platform::ScreenOrientation;
using Platform::Vector2;

namespace {

constexpr const char* kWatchdogLine = "[AdService] Callback Error Handler called the callback";
// Where the fake popups' buttons sit, in order; kBlank is on the popup but on no button.
constexpr Vector2 kButtonAt[] = {{200, 400}, {540, 400}, {880, 400}};
constexpr Vector2 kBlank{540, 1500};
// Long waits go in big frames, as a slow phone would.
constexpr float kBigFrame = 0.25f;

Platform::Template FakePopup(const char* name, int buttons) {
    return Platform::Template(name, [name, buttons] {
        GameObject* root = GameObject::CreateUI(name);
        root->AddScript<Platform::Canvas>();
        root->AddScript<Platform::GraphicRaycaster>();
        root->AddScript<FakeAdPopup>();
        GameObject* panel = GameObject::CreateUI("Panel", root->transform());
        panel->rectTransform()->SetAnchorMin({0, 0});
        panel->rectTransform()->SetAnchorMax({1, 1});
        panel->rectTransform()->SetOffsetMin({0, 0});
        panel->rectTransform()->SetOffsetMax({0, 0});
        panel->AddScript<Platform::Image>();
        for (int i = 0; i < buttons; ++i) {
            GameObject* go = GameObject::CreateUI("Button", panel->transform());
            go->rectTransform()->SetAnchorMin({0, 0});
            go->rectTransform()->SetAnchorMax({0, 0});
            go->rectTransform()->SetSizeDelta({200, 200});
            go->rectTransform()->SetAnchoredPosition(kButtonAt[i]);
            go->AddScript<Platform::Image>();
            go->AddScript<Platform::Button>();
        }
        return root;
    });
}

// ServiceProvider > AdService > one ad handler, editor-only.
template <class H>
Platform::Template ProviderWith() {
    return Platform::Template(kServiceProviderResource, [] {
        GameObject* root = GameObject::Create("Provider");
        root->AddScript<ServiceProvider>();
        GameObject* ads = GameObject::Create("Ads", root->transform());
        ads->AddScript<AdService>();
        H* handler = GameObject::Create("Handler", ads->transform())->AddScript<H>();
        if constexpr (std::is_same_v<H, AdEditorHandler>) {
            handler->interAdPopupPrefab = FakePopup("FakeInterAdPopup", 2);
            handler->rewardAdPopupPrefab = FakePopup("FakeRewardAdPopup", 3);
            handler->bannerAdPopupPrefab = FakePopup("FakeBannerAdPopup", 0);
        }
        return root;
    });
}

class Ads : public TestSupport::GameTest {
protected:
    template <class H = AdEditorHandler>
    AdService& Boot() {
        Platform::Application::SetDevelopment(true);
        AdEditorHandler::counter = 0;
        Platform::Resources::Register(ProviderWith<H>());
        EXPECT_TRUE(game.Boot([] { GameObject::Create("Menu"); }));
        AdService* ads = AdService::Instance();
        EXPECT_NE(ads, nullptr);
        ads->OnInterShown.Subscribe([this] { events.push_back("inter shown"); });
        ads->OnInterClosed.Subscribe([this] { events.push_back("inter closed"); });
        ads->OnRewardedShown.Subscribe([this] { events.push_back("rewarded shown"); });
        ads->OnRewardedClosed.Subscribe([this] { events.push_back("rewarded closed"); });
        // Ads close back into portrait, whatever the game turned the screen to.
        Platform::Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
        return *ads;
    }
    void Tap(Vector2 at) {
        game.FingerDown(at);
        game.Step();
        game.FingerUp();
        game.Step();
    }
    // Frames of kBigFrame until `seconds` have passed since the ad was asked for.
    void WaitUntil(float seconds) {
        const int frames = static_cast<int>((seconds - elapsed()) / kBigFrame);
        if (frames > 0) game.Step(frames, kBigFrame);
    }
    float elapsed() const { return Platform::Time::time() - start; }
    void ShowInter(AdService& ads) {
        start = Platform::Time::time();
        EXPECT_TRUE(ads.ShowInter([this] { events.push_back("inter callback"); }));
    }
    void ShowRewarded(AdService& ads) {
        start = Platform::Time::time();
        EXPECT_TRUE(ads.ShowRewarded(
            [this](bool watched) { events.push_back(watched ? "watched" : "skipped"); }));
    }
    static bool Portrait() {
        return Platform::Screen::orientation() == ScreenOrientation::Portrait;
    }

    std::vector<std::string> events;
    float start = 0;
};

using Events = std::vector<std::string>;

TEST_F(Ads, EveryTenthAvailabilityCheckFindsNoAd) {
    AdService& ads = Boot();
    for (int i = 1; i <= 20; ++i) {
        // Interleaved, so that the tenth check is an interstitial one, the twentieth a rewarded.
        const bool available = i % 4 < 2 ? ads.HasRewarded() : ads.HasInter();
        EXPECT_EQ(available, i % 10 != 0) << "check " << i;
    }
    EXPECT_TRUE(game.log().Contains("[AdEditorHandler] No Inter"));
    EXPECT_TRUE(game.log().Contains("[AdEditorHandler] No Rewarded"));

    // Without an ad an interstitial request still calls back at once, a rewarded one never.
    AdEditorHandler::counter = 9;
    EXPECT_FALSE(ads.ShowInter([this] { events.push_back("inter callback"); }));
    EXPECT_TRUE(game.log().Contains("[AdService] No Inter"));
    AdEditorHandler::counter = 9;
    EXPECT_FALSE(ads.ShowRewarded([this](bool) { events.push_back("rewarded callback"); }));
    EXPECT_TRUE(game.log().Contains("[AdService] No Rewarded"));
    EXPECT_EQ(events, Events{"inter callback"});
    EXPECT_FALSE(ads.ShowingAd());
    EXPECT_EQ(GameObject::Find("FakeInterAdPopup"), nullptr);
}

TEST_F(Ads, FakePopupButtonsCloseAfterADelayAndKeepTheWatchdogQuiet) {
    AdService& ads = Boot();
    ShowInter(ads);
    EXPECT_TRUE(game.log().Contains("[AdService] Show Inter Params: "));
    GameObject* popup = GameObject::Find("FakeInterAdPopup");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetScript<Platform::Canvas>()->sortingOrder(), FakeAdPopup::kSortingOrder);
    EXPECT_TRUE(popup->keptAcrossLoads());
    EXPECT_TRUE(ads.ShowingInter());

    Tap(kButtonAt[0]);
    std::vector<Platform::Button*> buttons = popup->GetScriptsInChildren<Platform::Button>();
    EXPECT_FALSE(buttons[0]->interactable());
    EXPECT_FALSE(buttons[1]->interactable());
    EXPECT_TRUE(ads.ShowingInter()) << "the network takes its time";
    ASSERT_TRUE(game.StepUntil([&] { return !ads.ShowingInter(); }, 90));
    EXPECT_EQ(events, (Events{"inter shown", "inter callback", "inter closed"}));
    EXPECT_TRUE(Portrait());
    game.Step();
    EXPECT_EQ(GameObject::Find("FakeInterAdPopup"), nullptr);

    // The rewarded popup's first two buttons skip and watch.
    for (int button : {0, 1}) {
        events.clear();
        ShowRewarded(ads);
        Platform::Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
        Tap(kButtonAt[button]);
        ASSERT_TRUE(game.StepUntil([&] { return !ads.ShowingRewarded(); }, 90));
        EXPECT_EQ(events, (Events{"rewarded shown", button == 1 ? "watched" : "skipped",
                                  "rewarded closed"}));
        EXPECT_TRUE(Portrait());
    }

    // Nobody is left waiting: the watchdogs stopped with their ads.
    WaitUntil(100);
    EXPECT_FALSE(game.log().Contains(kWatchdogLine));
}

struct WatchdogCase {
    const char* name;
    bool rewarded;
    // A tap on the popup's blank area before the failure button is pressed.
    bool tapOnOpenPopup;
    // Seconds after the request of a tap once the popup is gone; 0 for none.
    float tapAt;
    // Seconds by which the watchdog must have fired, and before which it must not.
    float firesBy;
    float notBefore;
};

class Watchdog : public Ads, public ::testing::WithParamInterface<WatchdogCase> {};

TEST_P(Watchdog, ClosesAnAdWhoseNetworkNeverReportsBack) {
    const WatchdogCase& c = GetParam();
    AdService& ads = Boot();
    if (c.rewarded)
        ShowRewarded(ads);
    else
        ShowInter(ads);

    if (c.tapOnOpenPopup) {
        // In development a tap on an open fake popup is the popup's, whenever it comes.
        WaitUntil(6);
        Tap(kBlank);
        EXPECT_TRUE(ads.ShowingAd());
    }
    // The failure button: the popup goes and nobody is told.
    Tap(kButtonAt[c.rewarded ? 2 : 1]);
    game.Step();
    EXPECT_EQ(GameObject::Find(c.rewarded ? "FakeRewardAdPopup" : "FakeInterAdPopup"), nullptr);
    EXPECT_TRUE(ads.ShowingAd());

    if (c.tapAt > 0) {
        Tap(kBlank);  // still within the first seconds: too early
        EXPECT_TRUE(ads.ShowingAd());
        WaitUntil(c.tapAt);
        Tap(kBlank);
    } else {
        WaitUntil(c.notBefore);
        EXPECT_TRUE(ads.ShowingAd());
        WaitUntil(c.firesBy + kBigFrame);
    }
    EXPECT_FALSE(ads.ShowingAd());
    EXPECT_GE(elapsed(), c.notBefore);
    EXPECT_TRUE(game.log().Contains(Platform::LogLevel::Error, kWatchdogLine));
    EXPECT_TRUE(Portrait());
    // A watchdog that fires grants the reward.
    const Events closed = c.rewarded ? Events{"rewarded shown", "watched", "rewarded closed"}
                                     : Events{"inter shown", "inter callback", "inter closed"};
    EXPECT_EQ(events, closed);
    EXPECT_FALSE(ads.interCallbackErrorHandler);
    EXPECT_FALSE(ads.rewardedCallbackErrorHandler);
}

INSTANTIATE_TEST_SUITE_P(
    Ads, Watchdog,
    ::testing::Values(WatchdogCase{"InterOnTheFirstTapAfterFiveSeconds", false, false, 5.5f, 6, 5},
                      WatchdogCase{"InterAfterAMinuteWithoutTaps", false, false, 0, 60, 59.5f},
                      WatchdogCase{"InterTapsOnAnOpenPopupDoNotCount", false, true, 0, 60, 59.5f},
                      WatchdogCase{"RewardedOnTheFirstTapAfterFiveSeconds", true, false, 5.5f, 6,
                                   5},
                      WatchdogCase{"RewardedAfterNinetySeconds", true, false, 0, 90, 89.5f}),
    [](const auto& info) { return std::string(info.param.name); });

// A network that reports back late, or twice: only the first closing step counts.
class LateHandler : public Handler, public IAdHandler {
public:
    InterClosedCallback inter;
    RewardedCallback rewarded;
    void ShowInter(const ParameterMap&, InterClosedCallback callback) override { inter = callback; }
    void ShowRewarded(const ParameterMap&, RewardedCallback callback) override {
        rewarded = callback;
    }
    void ShowBanner() override {}
    void HideBanner() override {}
    bool HasRewarded() override { return true; }
    bool HasInter() override { return true; }
    float GetBannerHeight() override { return 0; }
};

TEST_F(Ads, ASecondClosingStepDoesNothing) {
    AdService& ads = Boot<LateHandler>();
    auto* network = dynamic_cast<LateHandler*>(ads.Handler);
    ASSERT_NE(network, nullptr);

    ShowInter(ads);
    // Asked again while showing: refused, and its caller is not left waiting.
    EXPECT_FALSE(ads.ShowInter([this] { events.push_back("second inter callback"); }));
    WaitUntil(61);
    ASSERT_FALSE(ads.ShowingInter());
    Platform::Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    network->inter();
    EXPECT_FALSE(Portrait()) << "a late report changes nothing";

    ShowRewarded(ads);
    EXPECT_FALSE(ads.ShowRewarded([this](bool) { events.push_back("second rewarded"); }));
    network->rewarded(false);
    network->rewarded(true);
    WaitUntil(100);
    EXPECT_EQ(events, (Events{"inter shown", "second inter callback", "inter callback",
                              "inter closed", "rewarded shown", "skipped", "rewarded closed"}));
    EXPECT_EQ(game.log().Count(kWatchdogLine), 1);
}

TEST_F(Ads, TheBannerIsShownOnce) {
    AdService& ads = Boot();
    ads.HideBanner();
    ads.ShowBanner();
    ads.ShowBanner();
    EXPECT_TRUE(ads.ShowingBanner());
    EXPECT_FLOAT_EQ(ads.GetBannerHeight(), 0.1f * static_cast<float>(Platform::Screen::height()));
    game.Step();
    EXPECT_EQ(Platform::FindObjectsOfType<FakeAdPopup>().size(), 1u);
    ads.HideBanner();
    game.Step();
    EXPECT_FALSE(ads.ShowingBanner());
    EXPECT_EQ(GameObject::Find("FakeBannerAdPopup"), nullptr);
}

TEST_F(Ads, TheLogHandlerClosesEveryAdAtOnce) {
    AdService& ads = Boot<AdEditorLogHandler>();
    ShowInter(ads);
    ShowRewarded(ads);
    ads.ShowBanner();
    ads.HideBanner();
    EXPECT_EQ(events, (Events{"inter shown", "inter callback", "inter closed", "rewarded shown",
                              "watched", "rewarded closed"}));
    EXPECT_FALSE(ads.ShowingAd());
    EXPECT_TRUE(Portrait());
    for (const char* line :
         {"[AdEditorLogHandler] ShowInter Params: ", "[AdEditorLogHandler] ShowRewarded Params: ",
          "[AdEditorLogHandler] ShowBanner", "[AdEditorLogHandler] HideBanner"})
        EXPECT_TRUE(game.log().Contains(line)) << line;
    WaitUntil(100);
    EXPECT_FALSE(game.log().Contains(kWatchdogLine));
}

}  // namespace
