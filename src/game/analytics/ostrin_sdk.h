// A small local stand-in for the publisher's analytics SDK. Each call appends one JSON line to
// "analytics.jsonl" in the persistent data folder; remote configuration is read from an
// optional "remote_config.json" there (one JSON object of key: value). Nothing here throws:
// a failed write is logged and the game goes on.
//
// A line: {"call":"level_start","event_name_common_key":"level_started_common",
//          "level_no_common_key":3}
// Calls: "level_start", "level_complete", "level_fail", "event" (named by its type) and
// "transaction" (with "type", "amount", "final_amount" and "source").
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Game::OstrinSdk {

inline constexpr const char* kEventsFile = "analytics.jsonl";
inline constexpr const char* kRemoteConfigFile = "remote_config.json";

void LevelStarted(int levelNo);
void LevelCompleted(int levelNo);
void LevelFailed(int levelNo);
void CustomEvent(std::string_view type, int levelNo);
void Transaction(std::string_view type, int levelNo, std::int64_t amount, std::int64_t finalAmount,
                 std::string_view source);

// The remote value for the key, or the default when the file, the key or a value of that type
// is missing. A broken file is logged once per version of it and read as empty.
std::string RemoteString(std::string_view key, std::string_view defaultValue);
int RemoteInt(std::string_view key, int defaultValue);
std::int64_t RemoteLong(std::string_view key, std::int64_t defaultValue);

}  // namespace Game::OstrinSdk
