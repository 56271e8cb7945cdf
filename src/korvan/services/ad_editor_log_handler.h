// The ad handler that only logs: every ad is there, and closes at once as watched.
//
//   provider->AddScript<AdEditorLogHandler>();   // every ad shows at once, in the log
#pragma once

#include "korvan/services/ad_handler.h"
#include "korvan/services/handler.h"

namespace Korvan::Services {

class AdEditorLogHandler : public Handler, public IAdHandler {
public:
    void ShowInter(const ParameterMap& parameterMap,
                   InterClosedCallback interClosedCallback) override;
    void ShowRewarded(const ParameterMap& parameterMap, RewardedCallback rewardedCallback) override;
    void ShowBanner() override;
    void HideBanner() override;
    bool HasRewarded() override { return true; }
    bool HasInter() override { return true; }
    // A tenth of the screen's height.
    float GetBannerHeight() override;
};

}  // namespace Korvan::Services
