// The development-mode analytics handler: writes each event to the log instead of sending it.
//
//   provider->AddScript<EditorAnalyticsHandler>()->executionType = ExecutionType::EditorOnly;
#pragma once

#include "korvan/services/handler.h"
#include "korvan/services/i_analytics_handler.h"

namespace Korvan::Services {

class EditorAnalyticsHandler : public Handler, public IAnalyticsHandler {
public:
    void SendEvent(const ParameterMap& parameterMap) override;
};

}  // namespace Korvan::Services
