// The core utilities' program-start hook.
#include "korvan/core/core_module.h"

#include "korvan/core/hash_helper.h"

namespace Korvan::Core {

void RunProgramStartHooks() {
    HashHelper::Reset();
}

}  // namespace Korvan::Core
