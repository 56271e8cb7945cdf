// A fresh component registry for a test's world: the entity core's and the bridge's types, then
// the ones `registerMore` adds (a module's RegisterComponents, a test's own types), then the
// bridge's start-up hooks, and the ids fixed. A test that follows with its own World starts
// from the same registry as the program would.
#pragma once

#include <functional>

#include "korvan/bridge/bridge_module.h"
#include "korvan/ecs/ecs.h"
#include "platform/log/log.h"

namespace TestSupport {

inline void FreshComponentRegistry(const std::function<void()>& registerMore = {}) {
    Korvan::Ecs::RunProgramStartHooks();
    Korvan::Ecs::RegisterComponents();
    Korvan::Bridge::RegisterComponents();
    if (registerMore) registerMore();
    Korvan::Bridge::RunProgramStartHooks();
    Platform::Log::Capture quiet;
    Korvan::Ecs::ComponentIdManager::Init();
}

}  // namespace TestSupport
