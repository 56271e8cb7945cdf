// The input module's start-up hook.
#include "korvan/input/input_module.h"

#include "korvan/input/finger_manager_mono.h"
#include "platform/app/startup_hooks.h"

namespace Korvan::Input {

void RegisterStartupHooks() {
    Platform::StartupHooks::AfterFirstSceneLoad(kFingerManagerHookOrder,
                                                [] { FingerManagerMono::InitRuntime(); });
}

}  // namespace Korvan::Input
