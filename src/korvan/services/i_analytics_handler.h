// What receives analytics events: the analytics service itself and each of its handlers.
//
//   class LogHandler : public Handler, public IAnalyticsHandler {
//       void SendEvent(const ParameterMap& event) override { Log::Info("{0}", Describe(event)); }
//   };
#pragma once

namespace Korvan::Services {

class ParameterMap;

class IAnalyticsHandler {
public:
    virtual ~IAnalyticsHandler() = default;
    // The map is the shared one from ParameterMap::New: read it now, keep nothing of it.
    virtual void SendEvent(const ParameterMap& parameterMap) = 0;
};

}  // namespace Korvan::Services
