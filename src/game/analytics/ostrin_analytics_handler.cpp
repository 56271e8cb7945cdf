// The three level events and the SDK calls they become.
#include "game/analytics/ostrin_analytics_handler.h"

#include "game/analytics/level_analytics.h"
#include "game/analytics/ostrin_wrapper.h"
#include "korvan/services/common_keys.h"

namespace Game {

using Korvan::Services::CommonKeys;
using Korvan::Services::ParameterMap;
using OstrinHelper::OstrinWrapper;

// Routes an event by its name. The constructor fills a table from the three level event names to
// lambdas, and SendEvent runs the matching one, which reads LevelNo from the same map and calls
// OstrinWrapper.
OstrinAnalyticsHandler::OstrinAnalyticsHandler() {
    eventHandlers[kLevelStartedEvent] = [](const ParameterMap& map) {
        OstrinWrapper::SendLevelStart(map.Get(CommonKeys::LevelNo));
    };
    eventHandlers[kLevelFailedEvent] = [](const ParameterMap& map) {
        OstrinWrapper::SendLevelFailed(map.Get(CommonKeys::LevelNo));
    };
    eventHandlers[kLevelCompletedEvent] = [](const ParameterMap& map) {
        OstrinWrapper::SendLevelComplete(map.Get(CommonKeys::LevelNo));
    };
}

void OstrinAnalyticsHandler::SendEvent(const ParameterMap& parameterMap) {
    if (!parameterMap.Has(CommonKeys::EventName)) return;
    // Looked up with find because operator[] would insert an empty std::function for an unknown
    // name, and calling that throws.
    auto it = eventHandlers.find(parameterMap.Get(CommonKeys::EventName));
    if (it != eventHandlers.end()) it->second(parameterMap);
}

}  // namespace Game
