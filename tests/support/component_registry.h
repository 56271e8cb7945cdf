// A fresh component registry for a test's world: the framework's registries reset as at program
// start, the entity core's and the bridge's types, then the ones `registerMore` adds (a module's
// RegisterComponents, a test's own types), and the ids fixed. A test that follows with its own
// World starts from the same registry as the program would.
#pragma once

#include <functional>

#include "korvan/bridge/bridge_module.h"
#include "korvan/ecs/ecs.h"
#include "platform/app/program_state.h"
#include "platform/log/log.h"

namespace TestSupport {

inline void FreshComponentRegistry(const std::function<void()>& registerMore = {}) {
    Platform::ProgramState::ResetFramework();
    Korvan::Ecs::RegisterComponents();
    Korvan::Bridge::RegisterComponents();
    if (registerMore) registerMore();
    Platform::Log::Capture quiet;
    Korvan::Ecs::ComponentIdManager::Init();
}

}  // namespace TestSupport
