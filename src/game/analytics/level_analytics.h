// The level events the game sends through the analytics service.
//
//   SendLevelEvent(kLevelStartedEvent, CustomSceneManager::CurrentLevelNo());
#pragma once

#include <string_view>

namespace Game {

inline constexpr const char* kLevelStartedEvent = "level_started_common";
inline constexpr const char* kLevelCompletedEvent = "level_completed_common";
inline constexpr const char* kLevelFailedEvent = "level_failed_common";

// Builds the event in the shared map (name and level number) and hands it to the analytics
// service; without a service provider nothing is sent.
void SendLevelEvent(std::string_view eventName, int levelNo);

}  // namespace Game
