// One level event through the shared map.
#include "game/analytics/level_analytics.h"

#include "korvan/services/analytics_service.h"
#include "korvan/services/common_keys.h"
#include "korvan/services/parameter_map.h"

namespace Game {

using Korvan::Services::AnalyticsService;
using Korvan::Services::CommonKeys;
using Korvan::Services::ParameterMap;

// Puts the event name and level number into the parameter map and passes that map to the current
// analytics service; when Instance() gives null it returns before it touches the map.
void SendLevelEvent(std::string_view eventName, int levelNo) {
    AnalyticsService* analytics = AnalyticsService::Instance();
    if (!analytics) return;
    analytics->SendEvent(ParameterMap::New()
                             .Set(CommonKeys::EventName, eventName)
                             .Set(CommonKeys::LevelNo, levelNo));
}

}  // namespace Game
