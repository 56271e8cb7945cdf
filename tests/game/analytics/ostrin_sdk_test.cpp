// The local analytics SDK through the game's wrapper: one JSON line per call appended to
// analytics.jsonl, failed writes logged, remote values from remote_config.json or the default.
#include "game/analytics/ostrin_sdk.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "game/analytics/ostrin_wrapper.h"
#include "platform/io/files.h"
#include "platform/io/json.h"
#include "support/headless_game.h"

using Game::OstrinHelper::OstrinWrapper;
using Platform::Json;

namespace {

class OstrinSdk : public TestSupport::GameTest {
protected:
    std::filesystem::path File(const char* name) const { return game.dataDir() / name; }
    void WriteRemoteConfig(const std::string& text) {
        ASSERT_TRUE(
            Platform::Files::WriteAllTextAtomic(File(Game::OstrinSdk::kRemoteConfigFile), text));
    }
    std::vector<Json> Lines() const {
        std::vector<Json> lines;
        std::istringstream in(
            Platform::Files::ReadAllText(File(Game::OstrinSdk::kEventsFile)).value_or(""));
        for (std::string line; std::getline(in, line);) {
            auto json = Platform::ParseJson(line);
            lines.push_back(json ? *json : Json("unparsed: " + line));
        }
        return lines;
    }
};

TEST_F(OstrinSdk, EachCallAppendsOneLine) {
    // A line torn by an earlier crash is closed off; the next one starts clean.
    ASSERT_TRUE(
        Platform::Files::WriteAllTextAtomic(File(Game::OstrinSdk::kEventsFile), "{\"call\":\"lev"));
    OstrinWrapper::SendEvent("shop_open", 5);
    OstrinWrapper::SendTransaction("coins", 5, 100, 250, "reward");
    OstrinWrapper::SendTransaction("coins", "hat", 30, 220, 6);

    const std::vector<Json> lines = Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(
        lines[1],
        Json::parse(
            R"({"call":"event","event_name_common_key":"shop_open","level_no_common_key":5})"));
    EXPECT_EQ(lines[2],
              Json::parse(R"({"call":"transaction","event_name_common_key":"transaction_common",
        "level_no_common_key":5,"type":"coins","amount":100,"final_amount":250,"source":"reward"})"));
    // A purchase: the price leaves the currency, the item is the source.
    EXPECT_EQ(lines[3],
              Json::parse(R"({"call":"transaction","event_name_common_key":"transaction_common",
        "level_no_common_key":6,"type":"coins","amount":-30,"final_amount":220,"source":"hat"})"));
}

TEST_F(OstrinSdk, FailedWriteIsLoggedAndTheGameGoesOn) {
    std::filesystem::create_directories(File(Game::OstrinSdk::kEventsFile));  // in the way
    OstrinWrapper::SendLevelStart(2);
    EXPECT_TRUE(
        game.log().Contains(Platform::LogLevel::Error, "[OstrinSdk] Could not write an event to"));
    ASSERT_TRUE(game.Boot([] {}));
    game.Step(3);
}

TEST_F(OstrinSdk, RemoteValuesComeFromTheFileElseTheDefault) {
    EXPECT_EQ(OstrinWrapper::GetRemoteString("title", "Traffic"), "Traffic");
    EXPECT_EQ(OstrinWrapper::GetRemoteInt("lives", 3), 3);
    EXPECT_FALSE(game.log().Contains(Platform::LogLevel::Error, "[OstrinSdk]"));

    WriteRemoteConfig(
        R"({"title": "Rush", "lives": 5, "big": 5000000000, "huge": 18446744073709551615,
                          "lives_text": "7"})");
    EXPECT_EQ(OstrinWrapper::GetRemoteString("title", "Traffic"), "Rush");
    EXPECT_EQ(OstrinWrapper::GetRemoteInt("lives", 3), 5);
    EXPECT_EQ(OstrinWrapper::GetRemoteLong("big", 1), 5'000'000'000);
    // Values that don't fit the asked type, or are of another type, or are missing.
    EXPECT_EQ(OstrinWrapper::GetRemoteInt("big", 3), 3);
    EXPECT_EQ(OstrinWrapper::GetRemoteLong("huge", 1), 1);
    EXPECT_EQ(OstrinWrapper::GetRemoteInt("lives_text", 3), 3);
    EXPECT_EQ(OstrinWrapper::GetRemoteString("lives", "x"), "x");
    EXPECT_EQ(OstrinWrapper::GetRemoteLong("missing", -4), -4);
}

TEST_F(OstrinSdk, BrokenRemoteConfigIsLoggedAndTheDefaultUsed) {
    for (const char* text : {"{\"title\": \"Ru", "[\"title\", \"Rush\"]", ""}) {
        SCOPED_TRACE(text);
        game.log().Clear();
        WriteRemoteConfig(text);
        EXPECT_EQ(OstrinWrapper::GetRemoteString("title", "Traffic"), "Traffic");
        EXPECT_EQ(OstrinWrapper::GetRemoteInt("lives", 3), 3);
        EXPECT_EQ(game.log().Count("[OstrinSdk] Ignoring"), 1);  // once per version of the file
    }
}

}  // namespace
