// The common keys, in their registration order.
#include "korvan/services/common_keys.h"

namespace Korvan::Services {

const ParameterMapKey<std::string> CommonKeys::EventName{"event_name_common_key"};
const ParameterMapKey<int> CommonKeys::LevelNo{"level_no_common_key"};
const ParameterMapKey<std::string> CommonKeys::LevelType{"level_type_common_key"};

}  // namespace Korvan::Services
