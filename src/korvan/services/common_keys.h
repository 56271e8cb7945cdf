// The keys every event may carry: its name, the level number and the level's kind.
//
//   ParameterMap::New()
//       .Set(CommonKeys::EventName, "level_started_common")
//       .Set(CommonKeys::LevelNo, 3);
#pragma once

#include <string>

#include "korvan/services/parameter_map.h"

namespace Korvan::Services {

// Registered at program start, in this order. Don't copy them into other objects built at
// program start: their ids may not be handed out yet then.
struct CommonKeys {
    static const ParameterMapKey<std::string> EventName;  // "event_name_common_key"
    static const ParameterMapKey<int> LevelNo;            // "level_no_common_key"
    static const ParameterMapKey<std::string> LevelType;  // "level_type_common_key"
};

}  // namespace Korvan::Services
