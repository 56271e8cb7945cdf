// The development-mode ad handler: fake ad popups whose buttons play every outcome a network
// can have: closed, skipped, watched, and a failure that never reports back.
//
// Button order on the popups, found below the popup's root in hierarchy order:
//   interstitial: 0 close, 1 fail;
//   rewarded:     0 skip, 1 watched, 2 fail.
// A popup closes after a short random delay, like a network taking its time.
//
//   auto* fake = adsObject->AddScript<AdEditorHandler>();
//   fake->executionType = ExecutionType::EditorOnly;    // development runs only
//   fake->interAdPopupPrefab = FakeInterAdPopupTemplate();
#pragma once

#include <functional>

#include "korvan/services/ad_handler.h"
#include "korvan/services/handler.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"
#include "platform/resources/template.h"
#include "platform/routine/enumerator.h"

namespace Korvan::Services {

class AdEditorHandler : public Handler, public IAdHandler {
public:
    // Every tenth availability check, interstitial and rewarded counted together, finds no ad.
    static inline int counter = 0;

    Platform::Template interAdPopupPrefab;
    Platform::Template bannerAdPopupPrefab;
    Platform::Template rewardAdPopupPrefab;

    // The popups on screen, or null.
    Platform::Ref<Platform::GameObject> bannerAdPopup;
    Platform::Ref<Platform::GameObject> interAdPopup;
    Platform::Ref<Platform::GameObject> rewardAdPopup;

    void ShowInter(const ParameterMap& parameterMap,
                   InterClosedCallback interClosedCallback) override;
    void ShowRewarded(const ParameterMap& parameterMap, RewardedCallback rewardedCallback) override;
    void ShowBanner() override;
    void HideBanner() override;
    bool HasRewarded() override;
    bool HasInter() override;
    // A tenth of the screen's height.
    float GetBannerHeight() override;

    // Uniform in [0.5, 1] seconds.
    static float RandomDelay();
    // Runs `action` after `delay` seconds of frame time, on a routine of this handler.
    void CallLater(float delay, std::function<void()> action);

private:
    static Platform::Enumerator CallLaterRoutine(float delay, std::function<void()> action);
};

}  // namespace Korvan::Services
