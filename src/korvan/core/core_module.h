// Program-wide set-up of the core utilities.
#pragma once

namespace Korvan::Core {

// Program-start hook: HashHelper::Reset.
void RunProgramStartHooks();

}  // namespace Korvan::Core
