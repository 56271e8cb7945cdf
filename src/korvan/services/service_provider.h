// The one persistent object that carries the app's services. It is built on first use from the
// "ServiceProvider" template; the handlers that do not belong to this kind of run (development
// mode or a built app) are switched off before anything in the copy wakes up.
//
//   ServiceProvider::LoadServices();                          // at launch
//   auto* analytics = ServiceProvider::Instance()->GetService<AnalyticsService>();
#pragma once

#include "platform/object/ref.h"
#include "platform/object/script.h"

namespace Korvan::Services {

inline constexpr const char* kServiceProviderResource = "ServiceProvider";

class ServiceProvider : public Platform::Script {
public:
    // The live provider, created on first use; null (with an error) when the template is
    // missing or has no ServiceProvider on its root.
    static ServiceProvider* Instance();
    static void LoadServices() { Instance(); }

    // The first script of type T on an active object of the provider's hierarchy, or null.
    template <class T>
    T* GetService() const {
        return gameObject()->GetScriptInChildren<T>(false);
    }

private:
    static ServiceProvider* Create();

    static inline Platform::Ref<ServiceProvider> instance;
};

}  // namespace Korvan::Services
