// The service provider's recipe: ServiceProvider > AnalyticsService > its two handlers, and
// ServiceProvider > AdService > its two handlers.
#include "game/content/service_provider_template.h"

#include "game/analytics/ostrin_analytics_handler.h"
#include "game/content/fake_ad_popups.h"
#include "korvan/services/ad_editor_handler.h"
#include "korvan/services/ad_editor_log_handler.h"
#include "korvan/services/ad_service.h"
#include "korvan/services/analytics_service.h"
#include "korvan/services/editor_analytics_handler.h"
#include "korvan/services/service_provider.h"
#include "platform/object/game_object.h"

namespace Game {

using Korvan::Services::ExecutionType;

// The template is a function-local static, so it is made on the first call and each later call
// returns the same object. Callers can hold on to the reference for the life of the program.
const Platform::Template& ServiceProviderTemplate() {
    static const Platform::Template tpl(Korvan::Services::kServiceProviderResource, [] {
        using Platform::GameObject;
        GameObject* root = GameObject::Create(Korvan::Services::kServiceProviderResource);
        root->AddScript<Korvan::Services::ServiceProvider>();

        GameObject* analytics = GameObject::Create("AnalyticsService", root->transform());
        // A service sits on its own child of the root and its handlers sit one level below it, so
        // a new handler belongs under the service it works for, not under the root.
        analytics->AddScript<Korvan::Services::AnalyticsService>();

        GameObject* editor = GameObject::Create("EditorAnalyticsHandler", analytics->transform());
        // Each service gets one EditorOnly and one RuntimeOnly handler. A handler added with the
        // wrong executionType would leave one mode with two handlers and the other with none.
        editor->AddScript<Korvan::Services::EditorAnalyticsHandler>()->executionType =
            ExecutionType::EditorOnly;
        // The editor never reports to the publisher.
        GameObject* ostrin = GameObject::Create("OstrinAnalyticsHandler", analytics->transform());
        ostrin->AddScript<OstrinAnalyticsHandler>()->executionType = ExecutionType::RuntimeOnly;

        GameObject* ads = GameObject::Create("AdService", root->transform());
        ads->AddScript<Korvan::Services::AdService>();
        GameObject* fake = GameObject::Create("AdEditorHandler", ads->transform());
        auto* editorAds = fake->AddScript<Korvan::Services::AdEditorHandler>();
        editorAds->executionType = ExecutionType::EditorOnly;
        // Only the editor handler is given popup templates. The runtime handler further down gets
        // none, as it has nothing to show.
        editorAds->interAdPopupPrefab = FakeInterAdPopupTemplate();
        editorAds->rewardAdPopupPrefab = FakeRewardAdPopupTemplate();
        editorAds->bannerAdPopupPrefab = FakeBannerAdPopupTemplate();
        // No ad network is linked into built apps yet: they log and carry on.
        GameObject* logAds = GameObject::Create("AdEditorLogHandler", ads->transform());
        logAds->AddScript<Korvan::Services::AdEditorLogHandler>()->executionType =
            ExecutionType::RuntimeOnly;
        return root;
    });
    return tpl;
}

}  // namespace Game
