// The fake ad popups of development mode: a full-screen interstitial, a rewarded ad and a strip
// banner, each drawn above everything else. Their buttons, in order:
//   "FakeInterAdPopup":  Close, Fail;
//   "FakeRewardAdPopup": Skip, Watched, Fail;
//   "FakeBannerAdPopup": none.
#pragma once

#include "platform/resources/template.h"

namespace Game {

const Platform::Template& FakeInterAdPopupTemplate();
const Platform::Template& FakeRewardAdPopupTemplate();
const Platform::Template& FakeBannerAdPopupTemplate();

// Registers the three with Resources under their names.
void RegisterFakeAdPopups();

}  // namespace Game
