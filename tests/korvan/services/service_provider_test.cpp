// The service provider built from its template in a running headless game: handlers of the
// other kind of run switched off before anything wakes, the analytics service fanning events out
// to the rest in hierarchy order, and no services without a template.
#include "korvan/services/service_provider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "korvan/services/analytics_service.h"
#include "korvan/services/common_keys.h"
#include "korvan/services/editor_analytics_handler.h"
#include "korvan/services/handler.h"
#include "korvan/services/i_analytics_handler.h"
#include "korvan/services/parameter_map.h"
#include "platform/app/application.h"
#include "platform/object/game_object.h"
#include "platform/resources/resources.h"
#include "platform/scene/scene_manager.h"
#include "support/headless_game.h"

using namespace Korvan::Services;
using Platform::GameObject;

namespace {

// Builds the service provider from a registered template and checks which handlers stay on, what
// reaches them and what happens without a usable template. The development flag and a handler's
// executionType together decide whether its object is switched off. Events sent through the
// analytics service then reach the remaining handlers, which append to this list. It is file-wide
// because the handlers are created inside the template and hold no reference to the test.
std::vector<std::string> received;

class RecordingHandler : public Handler, public IAnalyticsHandler {
public:
    // Joins the receiver's name and the event's, as in "Both:go", so that one list shows who got
    // the event and in which order. The name is copied out because the map may be the shared one,
    // emptied for the next event.
    void SendEvent(const ParameterMap& map) override {
        std::string name;
        map.TryGet(CommonKeys::EventName, name);
        received.push_back(gameObject()->name() + ":" + name);
    }
};

GameObject* Child(GameObject* parent, const char* name, ExecutionType type) {
    GameObject* go = GameObject::Create(name, parent->transform());
    go->AddScript<RecordingHandler>()->executionType = type;
    return go;
}

// The static is built on the first call and reused, so the tests register the same template and
// the returned reference stays valid.
const Platform::Template& ProviderTemplate() {
    static const Platform::Template tpl(kServiceProviderResource, [] {
        GameObject* root = GameObject::Create("Provider");
        root->AddScript<ServiceProvider>();
        GameObject* analytics = GameObject::Create("Analytics", root->transform());
        analytics->AddScript<AnalyticsService>();
        Child(analytics, "Runtime", ExecutionType::RuntimeOnly);
        GameObject* both = Child(analytics, "Both", ExecutionType::Both);
        // Nested under Both instead of beside it: Editor has to be reached through another
        // handler's object, and switching it off must leave its parent running.
        Child(both, "Editor", ExecutionType::EditorOnly);
        GameObject* log = GameObject::Create("Log", analytics->transform());
        log->AddScript<EditorAnalyticsHandler>();  // EditorOnly unless told otherwise
        return root;
    });
    return tpl;
}

class Services : public TestSupport::GameTest {
protected:
    void SetUp() override {
        // The list outlives a test, and entries left from an earlier one would break the
        // comparison with the expected events.
        received.clear();
        Platform::SceneManager::RegisterScene(
            "Next", [](const std::string&) { GameObject::Create("Road"); });
    }
    // Has to return void, since ASSERT_TRUE leaves the function with a plain return when it fails.
    void Boot() {
        ASSERT_TRUE(game.Boot([] { GameObject::Create("Menu"); }));
    }
    static void Send(const char* name) {
        AnalyticsService::Instance()->SendEvent(
            ParameterMap::New().Set(CommonKeys::EventName, name).Set(CommonKeys::LevelNo, 3));
    }
};

// off names the recording handler that must be switched off in this kind of run; on lists the
// expected entries in order of arrival.
struct RunCase {
    bool development;
    const char* off;
    std::vector<std::string> on;
};

class ServicesByRun : public Services, public ::testing::WithParamInterface<RunCase> {};

TEST_P(ServicesByRun, HandlersOfTheOtherKindOfRunAreSwitchedOff) {
    const RunCase& c = GetParam();
    Platform::Application::SetDevelopment(c.development);
    Platform::Resources::Register(ProviderTemplate());
    Boot();

    ServiceProvider::LoadServices();
    ServiceProvider* provider = ServiceProvider::Instance();
    ASSERT_NE(provider, nullptr);
    EXPECT_EQ(ServiceProvider::Instance(), provider);
    EXPECT_EQ(provider->gameObject()->name(), "Provider");

    // The argument true includes switched-off objects. One of the three is off in either run, so a
    // search of active objects alone would come up short.
    std::vector<RecordingHandler*> handlers =
        provider->gameObject()->GetScriptsInChildren<RecordingHandler>(true);
    ASSERT_EQ(handlers.size(), 3u);
    for (RecordingHandler* handler : handlers) {
        GameObject* go = handler->gameObject();
        // A switched-off object is also renamed: in development "Runtime" becomes "Runtime
        // DISABLED". The name therefore tells which state to expect below.
        const bool off = go->name() == std::string(c.off) + " DISABLED";
        EXPECT_EQ(go->activeInHierarchy(), !off) << go->name();
        // Switched off before the copy woke: it never initialised.
        EXPECT_EQ(handler->awake(), !off) << go->name();
    }
    // The log handler keeps the zero value of its setting: editor only.
    EXPECT_EQ(provider->gameObject()
                  ->GetScriptInChildren<EditorAnalyticsHandler>(true)
                  ->gameObject()
                  ->name(),
              c.development ? "Log" : "Log DISABLED");

    Send("go");
    EXPECT_EQ(received, c.on);
    // Compared with the flag instead of plain true, so the line must appear in development and
    // must be absent in a built app.
    EXPECT_EQ(game.log().Contains("[EditorAnalyticsHandler] go Params: event_name_common_key:go, "
                                  "level_no_common_key:3, "),
              c.development);

    // Kept across scene loads, with its services.
    Platform::SceneManager::LoadScene("Next");
    // Gives the scene load time to take effect before the provider is looked up again.
    game.Step(2);
    ASSERT_EQ(ServiceProvider::Instance(), provider);
    EXPECT_TRUE(provider->gameObject()->keptAcrossLoads());
    EXPECT_EQ(AnalyticsService::Instance(), provider->GetService<AnalyticsService>());
}

// Development drops the RuntimeOnly handler, a built app the EditorOnly one, and Both runs in
// either. Events arrive with a parent before its child and siblings in order of creation.
INSTANTIATE_TEST_SUITE_P(Runs, ServicesByRun,
                         ::testing::Values(RunCase{true, "Runtime", {"Both:go", "Editor:go"}},
                                           RunCase{false, "Editor", {"Runtime:go", "Both:go"}}),
                         [](const auto& info) {
                             return std::string(info.param.development ? "Development"
                                                                       : "BuiltApp");
                         });

TEST_F(Services, EditorLogNamesUnnamedEvents) {
    Platform::Application::SetDevelopment(true);
    Platform::Resources::Register(ProviderTemplate());
    Boot();
    // Without an event name the log line starts with the word SendEvent, where a named event shows
    // its own name, such as "go".
    AnalyticsService::Instance()->SendEvent(ParameterMap::New().Set(CommonKeys::LevelNo, 8));
    EXPECT_TRUE(
        game.log().Contains("[EditorAnalyticsHandler] SendEvent Params: level_no_common_key:8, "));
}

TEST_F(Services, NoTemplateMeansNoServices) {
    Boot();
    EXPECT_EQ(ServiceProvider::Instance(), nullptr);
    EXPECT_EQ(AnalyticsService::Instance(), nullptr);
    EXPECT_TRUE(game.log().Contains(Platform::LogLevel::Error,
                                    "Please create a service provider prefab under Resources "
                                    "folder Resources/ServiceProvider.prefab"));

    // A template without the provider script on its root is refused, and leaves nothing behind.
    Platform::Resources::Register(Platform::Template(
        kServiceProviderResource, [] { return GameObject::Create("NotAProvider"); }));
    // The earlier failure is not remembered: this call tries again, meets the template registered
    // just above and logs a different error.
    EXPECT_EQ(ServiceProvider::Instance(), nullptr);
    EXPECT_TRUE(game.log().Contains(Platform::LogLevel::Error, "has no ServiceProvider script"));
    // The refused copy may last until the end of the frame, so one frame passes before the search
    // for it.
    game.Step();
    EXPECT_EQ(GameObject::Find("NotAProvider"), nullptr);
}

}  // namespace
