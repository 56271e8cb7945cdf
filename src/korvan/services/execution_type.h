// Where a handler runs: only in development mode (the editor), only in built apps, or in both.
//
//   handler->executionType = ExecutionType::RuntimeOnly;   // switched off in development mode
#pragma once

#include <cstdint>

namespace Korvan::Services {

enum class ExecutionType : std::int32_t {
    EditorOnly = 0,
    RuntimeOnly = 1,
    Both = 2,
};

}  // namespace Korvan::Services
