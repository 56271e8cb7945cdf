// UISystem: the UI module's frame driver. The level controller calls Update every frame and
// LateUpdate after all frame updates; the one-frame markers (ClickedComp, ToggleChangedComp,
// UIStateChangedComp) therefore live for the rest of the frame they were added in.
//
//   sm.Get<UISystem>().Update();              // every frame, before the game's systems
//   sm.Get<UISystem>().LateUpdate();          // after all of them: one-frame markers removed
#pragma once

#include <vector>

#include "korvan/ecs/system_base.h"
#include "platform/resources/template.h"

namespace Korvan::UI {

class UISystem : public Ecs::SystemBase {
public:
    // Spawner buttons clicked this frame instantiate their templates, then the state changes
    // marked so far are shown.
    void Update();
    // Popups, then images, then shown and hidden objects, follow the states marked as changed.
    void HandleUIStateChanges();
    // Removes UIStateChangedComp, then ClickedComp, then ToggleChangedComp.
    void LateUpdate();

private:
    // Reused: the templates of this frame's spawner clicks.
    std::vector<Platform::Template> spawns_;
};

}  // namespace Korvan::UI
