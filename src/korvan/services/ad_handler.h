// IAdHandler: what shows the ads behind AdService. One handler per ad network; the development
// ones fake the network with popups or log lines.
//
//   class MyNetworkHandler : public Handler, public IAdHandler {
//       void ShowBanner() override { network.Banner(true); }
//       // ... ShowInter, ShowRewarded, HideBanner, HasInter, HasRewarded, GetBannerHeight
//   };
#pragma once

#include <functional>

namespace Korvan::Services {

class ParameterMap;

class IAdHandler {
public:
    // Called once the interstitial has gone away.
    using InterClosedCallback = std::function<void()>;
    // Called once the rewarded ad has gone away; watched grants the reward.
    using RewardedCallback = std::function<void(bool watched)>;

    virtual ~IAdHandler() = default;

    // The map may be the shared one from ParameterMap::New: read it now, keep nothing of it.
    virtual void ShowInter(const ParameterMap& parameterMap,
                           InterClosedCallback interClosedCallback) = 0;
    virtual void ShowRewarded(const ParameterMap& parameterMap,
                              RewardedCallback rewardedCallback) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual bool HasRewarded() = 0;
    virtual bool HasInter() = 0;
    // Pixels of screen the banner covers.
    virtual float GetBannerHeight() = 0;
};

}  // namespace Korvan::Services
