// Gathering the handlers once, at wake-up, and fanning events out to them.
#include "korvan/services/analytics_service.h"

namespace Korvan::Services {

void AnalyticsService::Awake() {
    handlers.clear();
    for (IAnalyticsHandler* handler : GetHandlers<IAnalyticsHandler>()) {
        handlers.push_back({dynamic_cast<Handler*>(handler), handler});
    }
}

void AnalyticsService::SendEvent(const ParameterMap& parameterMap) {
    for (const Entry& entry : handlers) {
        if (entry.script) entry.handler->SendEvent(parameterMap);
    }
}

}  // namespace Korvan::Services
