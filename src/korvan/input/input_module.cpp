// The input module's component types and start-up hook.
#include "korvan/input/input_module.h"

#include "korvan/ecs/component_id_manager.h"
#include "korvan/input/finger_manager_mono.h"
#include "korvan/input/joy_stick_comp.h"
#include "platform/app/startup_hooks.h"

namespace Korvan::Input {

// Hands the module's component type and its start-up hook to their registries. Registering the
// hook creates nothing yet: InitRuntime runs when the platform calls the stored lambda.
void RegisterComponents() {
    Ecs::ComponentIdManager::Register<JoyStickComp>();
}

void RegisterStartupHooks() {
    Platform::StartupHooks::AfterFirstSceneLoad(kFingerManagerHookOrder,
                                                [] { FingerManagerMono::InitRuntime(); });
}

}  // namespace Korvan::Input
