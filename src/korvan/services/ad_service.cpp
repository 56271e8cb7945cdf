// Showing ads through the handler, the closing steps and the watchdog that stands in for a
// network that never reports back.
#include "korvan/services/ad_service.h"

#include <utility>

#include "korvan/services/ad_fake_popup.h"
#include "platform/app/application.h"
#include "platform/input/input.h"
#include "platform/input/screen.h"
#include "platform/log/log.h"
#include "platform/scene/find_objects.h"
#include "platform/time/time.h"

namespace Korvan::Services {

using Platform::Log;

// Shows ads through the handler found at Awake, with one flag each for interstitial, rewarded and
// banner. A Show call for the first two raises its flag, asks for availability, announces the ad,
// starts a watchdog and then calls the handler. The handler's report and the watchdog both lead to
// the same closing step, which lowers the flag, tells the caller and then the listeners. Banners
// have neither watchdog nor callback.
void AdService::Awake() {
    Handler = GetHandler<IAdHandler>();
    // Casts across from the interface to the script side of the same object. The result is null
    // for a missing handler or one that is not a Script, and LiveHandler then reports no handler.
    handlerScript_ = dynamic_cast<Platform::Script*>(Handler);
    if (Handler == nullptr) Log::Error("[AdService] No active ad handler below the service");
}

IAdHandler* AdService::LiveHandler() const {
    return handlerScript_ ? Handler : nullptr;
}

bool AdService::HasInter() {
    IAdHandler* handler = LiveHandler();
    // No live handler counts as no ad, so the Show calls take their ordinary "none available"
    // path.
    return handler != nullptr && handler->HasInter();
}

bool AdService::HasRewarded() {
    IAdHandler* handler = LiveHandler();
    return handler != nullptr && handler->HasRewarded();
}

float AdService::GetBannerHeight() {
    IAdHandler* handler = LiveHandler();
    return handler != nullptr ? handler->GetBannerHeight() : 0.0f;
}

bool AdService::ShowInter(InterClosedCallback interClosedCallback) {
    return ShowInter(ParameterMap::New(), std::move(interClosedCallback));
}

bool AdService::ShowInter(const ParameterMap& parameterMap,
                          InterClosedCallback interClosedCallback) {
    Log::Info("[AdService] Show Inter {0}", parameterMap.ToString());
    if (showingInter_) {
        // A second watchdog would close the first ad's successor, and the first ad's closing
        // step would stop the second ad's watchdog.
        Log::Warning("[AdService] Inter already showing");
        // A refused interstitial still runs its callback, so a caller that continues from there is
        // not left waiting. ShowRewarded differs: a refusal there is told only by the return
        // value.
        if (interClosedCallback) interClosedCallback();
        return false;
    }
    // Raised before the event and the handler call: a listener that asks for another interstitial
    // is refused, and a handler that reports back at once finds the flag CloseInter needs.
    showingInter_ = true;
    if (!HasInter()) {
        Log::Info("[AdService] No Inter");
        // Lowered before the callback, so the callback may ask for an ad again.
        showingInter_ = false;
        if (interClosedCallback) interClosedCallback();
        return false;
    }
    OnInterShown.Invoke();
    // The handler may report back late; a service gone by then takes no call.
    InterClosedCallback close = [self = Platform::Ref<AdService>(this),
                                 callback = std::move(interClosedCallback)] {
        if (self) self->CloseInter(callback);
    };
    // Started before the handler is called, because a handler may report back inside ShowInter, as
    // AdEditorLogHandler does. The closing step must already have a routine to stop, or the
    // watchdog would start after the ad had ended.
    interCallbackErrorHandler = StartCoroutine(HandleCallbackError(
        this, true, kCallWithInputDuration, kInterCallAfterWaitDuration, close));
    LiveHandler()->ShowInter(parameterMap, std::move(close));
    return true;
}

void AdService::CloseInter(const InterClosedCallback& interClosedCallback) {
    // A report that comes when no interstitial is up stops here, such as a handler answering after
    // the watchdog has already closed the ad.
    if (!showingInter_) return;
    Platform::Screen::SetOrientation(Platform::ScreenOrientation::Portrait);
    showingInter_ = false;
    if (interClosedCallback) interClosedCallback();
    OnInterClosed.Invoke();
    StopWatchdog(interCallbackErrorHandler);
}

bool AdService::ShowRewarded(RewardedCallback rewardedCallback) {
    return ShowRewarded(ParameterMap::New(), std::move(rewardedCallback));
}

bool AdService::ShowRewarded(const ParameterMap& parameterMap, RewardedCallback rewardedCallback) {
    Log::Info("[AdService] Show Rewarded {0}", parameterMap.ToString());
    if (showingRewarded_) {
        Log::Warning("[AdService] Rewarded already showing");
        // The callback is not run on a refusal, since running it would need a watched value for an
        // ad that never played.
        return false;
    }
    showingRewarded_ = true;
    if (!HasRewarded()) {
        Log::Info("[AdService] No Rewarded");
        showingRewarded_ = false;
        return false;
    }
    OnRewardedShown.Invoke();
    RewardedCallback close = [self = Platform::Ref<AdService>(this),
                              callback = std::move(rewardedCallback)](bool watched) {
        if (self) self->CloseRewarded(callback, watched);
    };
    // A watchdog that fires grants the reward: the player is not punished for the network.
    rewardedCallbackErrorHandler = StartCoroutine(
        HandleCallbackError(this, false, kCallWithInputDuration, kRewardedCallAfterWaitDuration,
                            [close] { close(true); }));
    LiveHandler()->ShowRewarded(parameterMap, std::move(close));
    return true;
}

void AdService::CloseRewarded(const RewardedCallback& rewardedCallback, bool watched) {
    if (!showingRewarded_) return;
    Platform::Screen::SetOrientation(Platform::ScreenOrientation::Portrait);
    showingRewarded_ = false;
    if (rewardedCallback) rewardedCallback(watched);
    OnRewardedClosed.Invoke();
    StopWatchdog(rewardedCallbackErrorHandler);
}

void AdService::StopWatchdog(Platform::Coroutine& watchdog) {
    if (!watchdog) return;
    StopCoroutine(watchdog);
    watchdog = {};
}

void AdService::ShowBanner() {
    // Repeats must not reach the handler: AdEditorHandler would create a second popup and
    // overwrite its only reference to the first, which HideBanner could then no longer remove.
    if (showingBanner_) return;
    showingBanner_ = true;
    if (IAdHandler* handler = LiveHandler()) handler->ShowBanner();
}

void AdService::HideBanner() {
    if (!showingBanner_) return;
    showingBanner_ = false;
    if (IAdHandler* handler = LiveHandler()) handler->HideBanner();
}

Platform::Enumerator AdService::HandleCallbackError(AdService* service, bool isInter,
                                                    float callWithInputDuration,
                                                    float callAfterWaitDuration,
                                                    InterClosedCallback callback) {
    while (true) {
        const float dt = Platform::Time::deltaTime();
        // Both times run down together. With durations of 2 and 5 seconds, say, a tap at 1 second
        // is ignored, a tap at 3 fires, and with no tap the watchdog fires at about 5. An ignored
        // tap is not remembered.
        callWithInputDuration -= dt;
        callAfterWaitDuration -= dt;
        bool fire = false;
        if (callWithInputDuration <= 0 && Platform::Input::GetMouseButtonDown(0)) {
            // A tap on a fake popup in development is the popup's own business.
            fire = !(Platform::Application::IsDevelopment() &&
                     Platform::FindObjectOfType<FakeAdPopup>() != nullptr);
        }
        if (fire || callAfterWaitDuration <= 0) break;
        co_yield nullptr;
    }
    Log::Error("[AdService] Callback Error Handler called the callback");
    // Cleared before the call, so the closing step does not stop the routine that runs it.
    if (isInter)
        service->interCallbackErrorHandler = {};
    else
        service->rewardedCallbackErrorHandler = {};
    callback();
}

}  // namespace Korvan::Services
