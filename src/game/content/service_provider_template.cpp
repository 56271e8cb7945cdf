// The service provider's recipe: ServiceProvider > AnalyticsService > its two handlers.
#include "game/content/service_provider_template.h"

#include "game/analytics/ostrin_analytics_handler.h"
#include "korvan/services/analytics_service.h"
#include "korvan/services/editor_analytics_handler.h"
#include "korvan/services/service_provider.h"
#include "platform/object/game_object.h"

namespace Game {

using Korvan::Services::ExecutionType;

const Platform::Template& ServiceProviderTemplate() {
    static const Platform::Template tpl(Korvan::Services::kServiceProviderResource, [] {
        using Platform::GameObject;
        GameObject* root = GameObject::Create(Korvan::Services::kServiceProviderResource);
        root->AddScript<Korvan::Services::ServiceProvider>();

        GameObject* analytics = GameObject::Create("AnalyticsService", root->transform());
        analytics->AddScript<Korvan::Services::AnalyticsService>();

        GameObject* editor = GameObject::Create("EditorAnalyticsHandler", analytics->transform());
        editor->AddScript<Korvan::Services::EditorAnalyticsHandler>()->executionType =
            ExecutionType::EditorOnly;
        // The editor never reports to the publisher.
        GameObject* ostrin = GameObject::Create("OstrinAnalyticsHandler", analytics->transform());
        ostrin->AddScript<OstrinAnalyticsHandler>()->executionType = ExecutionType::RuntimeOnly;
        return root;
    });
    return tpl;
}

}  // namespace Game
