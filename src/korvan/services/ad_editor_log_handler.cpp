// Log lines in place of ads.
#include "korvan/services/ad_editor_log_handler.h"

#include "korvan/services/parameter_map.h"
#include "platform/input/screen.h"
#include "platform/log/log.h"

namespace Korvan::Services {

using Platform::Log;

// Answers ad calls with log lines and keeps no state of its own. Both Show methods run the
// callback before they return, so a caller must have its own bookkeeping ready before calling;
// AdService raises its flag and starts its watchdog first.
void AdEditorLogHandler::ShowInter(const ParameterMap& parameterMap,
                                   InterClosedCallback interClosedCallback) {
    Log::Info("[AdEditorLogHandler] ShowInter {0}", parameterMap.ToString());
    if (interClosedCallback) interClosedCallback();
}

void AdEditorLogHandler::ShowRewarded(const ParameterMap& parameterMap,
                                      RewardedCallback rewardedCallback) {
    Log::Info("[AdEditorLogHandler] ShowRewarded {0}", parameterMap.ToString());
    // Reports true, so the caller's reward path runs each time. The test matters because calling
    // an empty std::function throws.
    if (rewardedCallback) rewardedCallback(true);
}

void AdEditorLogHandler::ShowBanner() {
    Log::Info("[AdEditorLogHandler] ShowBanner");
}

void AdEditorLogHandler::HideBanner() {
    Log::Info("[AdEditorLogHandler] HideBanner");
}

float AdEditorLogHandler::GetBannerHeight() {
    return 0.1f * static_cast<float>(Platform::Screen::height());
}

}  // namespace Korvan::Services
