// One log line per event, named when the event has a name.
#include "korvan/services/editor_analytics_handler.h"

#include "korvan/services/common_keys.h"
#include "platform/log/log.h"

namespace Korvan::Services {

void EditorAnalyticsHandler::SendEvent(const ParameterMap& parameterMap) {
    if (parameterMap.Has(CommonKeys::EventName)) {
        Platform::Log::Info("[EditorAnalyticsHandler] {0} {1}",
                            parameterMap.Get(CommonKeys::EventName), parameterMap.ToString());
    } else {
        Platform::Log::Info("[EditorAnalyticsHandler] SendEvent {0}", parameterMap.ToString());
    }
}

}  // namespace Korvan::Services
