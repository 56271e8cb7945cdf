// The built app's analytics handler: forwards the level events to the publisher's SDK. Events
// without a name, or with a name it has no action for, are ignored.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>

#include "korvan/services/handler.h"
#include "korvan/services/i_analytics_handler.h"

namespace Game {

class OstrinAnalyticsHandler : public Korvan::Services::Handler,
                               public Korvan::Services::IAnalyticsHandler {
public:
    OstrinAnalyticsHandler();

    void SendEvent(const Korvan::Services::ParameterMap& parameterMap) override;

    std::unordered_map<std::string, std::function<void(const Korvan::Services::ParameterMap&)>>
        eventHandlers;
};

}  // namespace Game
