// The tutorial kit's component registrations.
#include "korvan/tutorial/tutorial_module.h"

#include "korvan/ecs/component_id_manager.h"
#include "korvan/tutorial/highlight_ui_comp.h"
#include "korvan/tutorial/tutorial_hand_comp.h"

namespace Korvan::Tutorial {

// Hands the two tutorial component types to the ECS id manager, one call each, so statement order
// here is registration order.
void RegisterComponents() {
    Ecs::ComponentIdManager::Register<HighlightUIComp>();
    Ecs::ComponentIdManager::Register<TutorialHandComp>();
}

}  // namespace Korvan::Tutorial
