// Level events from the game through the real "ServiceProvider" template: in a built app they
// reach the publisher's SDK and land in analytics.jsonl in order; in development mode they go to
// the log only.
#include "game/analytics/level_analytics.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "game/analytics/ostrin_sdk.h"
#include "game/content/service_provider_template.h"
#include "korvan/services/analytics_service.h"
#include "korvan/services/common_keys.h"
#include "korvan/services/parameter_map.h"
#include "platform/app/application.h"
#include "platform/io/files.h"
#include "platform/object/game_object.h"
#include "platform/resources/resources.h"
#include "support/headless_game.h"

using Korvan::Services::AnalyticsService;
using Korvan::Services::CommonKeys;
using Korvan::Services::ParameterMap;

namespace {

// Each test boots a headless game, sends level events and then looks at two places they can end
// up: the events file in the game's data directory and the captured log. Boot picks the mode and
// registers the provider template before the game starts. The last test skips that helper, so it
// runs with no provider registered.
class LevelAnalytics : public TestSupport::GameTest {
protected:
    void Boot(bool development) {
        Platform::Application::SetDevelopment(development);
        Platform::Resources::Register(Game::ServiceProviderTemplate());
        ASSERT_TRUE(game.Boot([] { Platform::GameObject::Create("Menu"); }));
    }
    std::filesystem::path EventsFile() const {
        return game.dataDir() / Game::OstrinSdk::kEventsFile;
    }
};

TEST_F(LevelAnalytics, BuiltAppWritesTheLevelEventsInOrder) {
    Boot(false);
    Game::SendLevelEvent(Game::kLevelStartedEvent, 3);
    Game::SendLevelEvent("tutorial_seen", 3);  // no action for it: ignored
    // This event carries a level number but no event name, and it leaves no line either: five
    // sends in this test give three lines in the file.
    AnalyticsService::Instance()->SendEvent(ParameterMap::New().Set(CommonKeys::LevelNo, 3));
    Game::SendLevelEvent(Game::kLevelCompletedEvent, 3);
    Game::SendLevelEvent(Game::kLevelFailedEvent, 4);

    auto text = Platform::Files::ReadAllText(EventsFile());
    // Stops here if the file could not be read, since the comparison below dereferences the
    // result.
    ASSERT_TRUE(text);
    // Comparing the raw text, not parsed JSON, also pins the key order, the line order and the
    // newline after the last record.
    EXPECT_EQ(*text,
              "{\"call\":\"level_start\",\"event_name_common_key\":\"level_started_common\","
              "\"level_no_common_key\":3}\n"
              "{\"call\":\"level_complete\",\"event_name_common_key\":\"level_completed_common\","
              "\"level_no_common_key\":3}\n"
              "{\"call\":\"level_fail\",\"event_name_common_key\":\"level_failed_common\","
              "\"level_no_common_key\":4}\n");
    EXPECT_FALSE(game.log().Contains("[EditorAnalyticsHandler]"));
}

TEST_F(LevelAnalytics, DevelopmentLogsInsteadOfSending) {
    Boot(true);
    Game::SendLevelEvent(Game::kLevelStartedEvent, 3);
    // Each parameter is followed by a comma and a space, the last one included, so the expected
    // text ends with them.
    EXPECT_TRUE(
        game.log().Contains("[EditorAnalyticsHandler] level_started_common Params: "
                            "event_name_common_key:level_started_common, level_no_common_key:3, "));
    EXPECT_FALSE(Platform::Files::Exists(EventsFile()));
}

TEST_F(LevelAnalytics, WithoutAProviderNothingIsSent) {
    // Calls the game's own Boot directly, leaving out the fixture's template registration.
    ASSERT_TRUE(game.Boot([] { Platform::GameObject::Create("Menu"); }));
    Game::SendLevelEvent(Game::kLevelStartedEvent, 1);
    // The missing provider shows up as an error in the log, and the send still returns normally so
    // the test can go on to check that no file was created.
    EXPECT_TRUE(game.log().Contains(Platform::LogLevel::Error, "Please create a service provider"));
    EXPECT_FALSE(Platform::Files::Exists(EventsFile()));
}

}  // namespace
