// The fixed order of the framework's registrations and start-up hooks.
#include "korvan/korvan_setup.h"

#include "korvan/bridge/bridge_module.h"
#include "korvan/ecs/ecs_module.h"
#include "korvan/grid/grid_module.h"
#include "korvan/input/input_module.h"
#include "korvan/lifetime/lifetime_module.h"
#include "korvan/save/save_utils.h"
#include "korvan/tutorial/tutorial_module.h"
#include "korvan/tween/tween_module.h"
#include "korvan/ui/ui_module.h"
#include "platform/app/program_state.h"
#include "platform/app/startup_hooks.h"

namespace Korvan {

// Fixes the order in which the framework's component types and start-up hooks are registered.
// InstallProgramStartHooks only stores hooks; when the reset hook runs, it calls
// RegisterAllComponents and then the game's callback. Moving a module's line here can change
// component ids.
void RegisterAllComponents() {
    Ecs::RegisterComponents();
    Bridge::RegisterComponents();
    Grid::RegisterComponents();
    Input::RegisterComponents();
    Misc::RegisterComponents();
    Tween::RegisterComponents();
    UI::RegisterComponents();
    Tutorial::RegisterComponents();
}

void InstallProgramStartHooks(void (*registerGameComponents)()) {
    // The reset and the registrations share one hook because the reset must come first: run
    // afterwards, it would wipe the types just registered. The callback pointer is captured by
    // value, as the hook outlives this call.
    Platform::StartupHooks::BeforeFirstSceneLoad(kResetHookOrder, [registerGameComponents] {
        // Every registry of the framework signs itself up for this reset.
        Platform::ProgramState::ResetFramework();
        RegisterAllComponents();
        if (registerGameComponents) registerGameComponents();
    });
    Platform::StartupHooks::BeforeFirstSceneLoad(kAutoSaveHookOrder,
                                                 [] { Save::SaveUtils::Instantiate(); });
    Input::RegisterStartupHooks();
}

}  // namespace Korvan
