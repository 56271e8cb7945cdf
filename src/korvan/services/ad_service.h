// The ad service: shows interstitials, rewarded ads and the banner through the first active ad
// handler below it, keeps track of what is on screen and closes an ad itself when the network
// never reports back.
//
//   if (auto* ads = AdService::Instance())
//       ads->ShowRewarded([](bool watched) { if (watched) GrantCoins(); });
//
// Every closing step puts the screen back to portrait. A handler that reports back twice, or
// after the watchdog closed the ad, is ignored.
#pragma once

#include "korvan/services/ad_handler.h"
#include "korvan/services/parameter_map.h"
#include "korvan/services/service.h"
#include "platform/event/event.h"
#include "platform/object/ref.h"
#include "platform/routine/coroutine.h"
#include "platform/routine/enumerator.h"

namespace Korvan::Services {

class AdService : public Service<AdService> {
public:
    using InterClosedCallback = IAdHandler::InterClosedCallback;
    using RewardedCallback = IAdHandler::RewardedCallback;

    // Tap-to-close opens after this long; the ad closes by itself after the longer wait.
    static constexpr float kCallWithInputDuration = 5;
    static constexpr float kInterCallAfterWaitDuration = 60;
    static constexpr float kRewardedCallAfterWaitDuration = 90;

    // Taken when the service wakes; null when there is no active ad handler.
    IAdHandler* Handler = nullptr;

    Platform::Event<> OnRewardedShown;
    Platform::Event<> OnRewardedClosed;
    Platform::Event<> OnInterShown;
    Platform::Event<> OnInterClosed;

    bool ShowingInter() const { return showingInter_; }
    bool ShowingRewarded() const { return showingRewarded_; }
    bool ShowingBanner() const { return showingBanner_; }
    bool ShowingAd() const { return showingInter_ || showingRewarded_; }

    // True when an interstitial was started. Without one, or while another interstitial is
    // still showing, the callback runs at once: it runs exactly once per call.
    bool ShowInter(InterClosedCallback interClosedCallback);
    bool ShowInter(const ParameterMap& parameterMap, InterClosedCallback interClosedCallback);
    // True when a rewarded ad was started; only then does the callback ever run. Refused while
    // another rewarded ad is still showing.
    bool ShowRewarded(RewardedCallback rewardedCallback);
    bool ShowRewarded(const ParameterMap& parameterMap, RewardedCallback rewardedCallback);
    void ShowBanner();
    void HideBanner();

    bool HasInter();
    bool HasRewarded();
    float GetBannerHeight();

    // The running watchdogs, or empty handles.
    Platform::Coroutine rewardedCallbackErrorHandler;
    Platform::Coroutine interCallbackErrorHandler;

protected:
    void Awake() override;

private:
    // Calls `callback` on the first tap once callWithInputDuration has passed, or once
    // callAfterWaitDuration has passed, whichever comes first.
    static Platform::Enumerator HandleCallbackError(AdService* service, bool isInter,
                                                    float callWithInputDuration,
                                                    float callAfterWaitDuration,
                                                    InterClosedCallback callback);
    void CloseInter(const InterClosedCallback& interClosedCallback);
    void CloseRewarded(const RewardedCallback& rewardedCallback, bool watched);
    void StopWatchdog(Platform::Coroutine& watchdog);
    // Handler while its script lives.
    IAdHandler* LiveHandler() const;

    Platform::Ref<Platform::Script> handlerScript_;
    bool showingInter_ = false;
    bool showingRewarded_ = false;
    bool showingBanner_ = false;
};

}  // namespace Korvan::Services
