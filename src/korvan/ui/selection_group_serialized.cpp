// The group's entities from its authored objects.
#include "korvan/ui/selection_group_serialized.h"

#include "platform/log/log.h"

namespace Korvan::UI {

// Builds the group from authored buttons by taking the entity each one is bound to, logging those
// without one. The initializer then runs the group's Init on the bound entity, and does nothing if
// that entity carries no group.
SelectionGroupComp SelectionGroupSerialized::GetComponent() {
    SelectionGroupComp comp;
    comp.buttons.reserve(buttons.size());
    for (const auto& button : buttons) {
        if (button && !button->entity.IsNull())
            comp.buttons.push_back(button->entity);
        else
            Platform::Log::Error("SelectionGroupSerialized on \"{}\": a button is not bound",
                                 gameObject()->name());
    }
    // Skipped buttons leave no gap: with the second of three unbound, the third sits at index 1.
    return comp;
}

void SelectionGroupInitializer::Initialize(Ecs::World& /*world*/, Ecs::Entity entity) {
    if (entity.HasComponent<SelectionGroupComp>()) entity.GetComponent<SelectionGroupComp>().Init();
}

}  // namespace Korvan::UI
