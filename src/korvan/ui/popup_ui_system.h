// PopupUISystem: the popup stack's frame. Only the topmost popup is active; a close click
// takes the popup's input away and destroys it, after its hide animation when it has one.
//
//   sm.Get<PopupUISystem>().Update();         // UISystem, every frame
#pragma once

#include <string>
#include <vector>

#include "korvan/core/routine.h"
#include "korvan/ecs/entity.h"
#include "korvan/ecs/system_base.h"
#include "platform/anim/animator.h"
#include "platform/object/ref.h"
#include "platform/routine/enumerator.h"

namespace Korvan::UI {

class PopupUISystem : public Ecs::SystemBase {
public:
    // Closing popups waiting for their hide animation to end.
    std::vector<Core::Routine> popupAnimateAndDestroyRoutines;

    // Steps the closing routines, switches popups to state 0 when they become topmost and to
    // state 1 when covered (marking each change), then handles close clicks.
    void Update();
    // A changed popup takes input exactly in state 0 and plays its reveal (state 0) or hide
    // (state 1) animation from the start.
    void HandleUIStateChanges();

    // Plays `state` from the start; destroys the popup once it has played through, or as soon
    // as the animator is in another state.
    static Platform::Enumerator AnimateAndDestroy(Ecs::Entity popupEntity,
                                                  Platform::Ref<Platform::Animator> animator,
                                                  std::string state);
};

}  // namespace Korvan::UI
