// The base of a service script: T finds itself in the service provider on first use, and finds
// the handlers below it that it fans its calls out to.
//
//   class AnalyticsService : public Service<AnalyticsService>, public IAnalyticsHandler {...};
//   if (auto* analytics = AnalyticsService::Instance()) analytics->SendEvent(map);
#pragma once

#include <vector>

#include "korvan/services/handler.h"
#include "korvan/services/service_provider.h"
#include "platform/object/ref.h"
#include "platform/object/script.h"

namespace Korvan::Services {

template <class T>
class Service : public Platform::Script {
public:
    // The cached service, looked up again only when the object behind it is gone; null when
    // there is no provider or it holds no T.
    static T* Instance() {
        if (!cachedInstance) LoadInstance();
        return cachedInstance.get();
    }
    static void LoadInstance() {
        ServiceProvider* provider = ServiceProvider::Instance();
        cachedInstance = provider ? provider->template GetService<T>() : nullptr;
    }

    // The Handler scripts implementing H on active objects of this service's hierarchy, parents
    // before children.
    template <class H>
    std::vector<H*> GetHandlers() const {
        std::vector<Handler*> handlers;
        gameObject()->template GetScriptsInChildren<Handler>(false, handlers);
        std::vector<H*> out;
        for (Handler* handler : handlers) {
            if (H* h = dynamic_cast<H*>(handler)) out.push_back(h);
        }
        return out;
    }
    template <class H>
    H* GetHandler() const {
        std::vector<H*> handlers = GetHandlers<H>();
        return handlers.empty() ? nullptr : handlers.front();
    }

private:
    static inline Platform::Ref<T> cachedInstance;
};

}  // namespace Korvan::Services
