// The analytics service: passes each event to the analytics handlers below it, in hierarchy
// order. Handlers switched off when the provider was built are not among them.
//
//   if (auto* analytics = AnalyticsService::Instance()) {
//       analytics->SendEvent(ParameterMap::New().Set(CommonKeys::EventName, "level_started_common")
//                                                .Set(CommonKeys::LevelNo, 3));
//   }
#pragma once

#include <vector>

#include "korvan/services/i_analytics_handler.h"
#include "korvan/services/service.h"
#include "platform/object/ref.h"

namespace Korvan::Services {

class AnalyticsService : public Service<AnalyticsService>, public IAnalyticsHandler {
public:
    void SendEvent(const ParameterMap& parameterMap) override;

protected:
    void Awake() override;

private:
    struct Entry {
        // Watches the script, so a handler destroyed since is passed over rather than called.
        Platform::Ref<Handler> script;
        IAnalyticsHandler* handler;
    };
    std::vector<Entry> handlers;
};

}  // namespace Korvan::Services
