// The base of every handler script a service fans its calls out to. The service provider
// switches off, once at creation, the handlers that do not belong to the current kind of run.
//
//   class SdkAnalyticsHandler : public Handler, public IAnalyticsHandler { ... };
//   provider->AddScript<SdkAnalyticsHandler>()->executionType = ExecutionType::RuntimeOnly;
#pragma once

#include "korvan/services/execution_type.h"
#include "platform/object/script.h"

namespace Korvan::Services {

class Handler : public Platform::Script {
public:
    ExecutionType executionType = ExecutionType::EditorOnly;
};

}  // namespace Korvan::Services
