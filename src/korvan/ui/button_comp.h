// ButtonComp and ClickedComp: a UI entity whose engine buttons report clicks into the world, and
// the one-frame marker a click leaves on every receiver of that button.
//
//   world.Q().For<ButtonComp, ClickedComp>([](Ecs::Entity e, ButtonComp&, ClickedComp&) {
//       OpenSettings();                       // clicked this frame
//   });
#pragma once

#include <vector>

#include "korvan/ecs/entity.h"
#include "platform/object/ref.h"
#include "platform/ui/button.h"

namespace Korvan::UI {

struct ButtonComp {
    // The engine buttons whose clicks this entity reports.
    std::vector<Platform::Ref<Platform::Button>> buttons;
};

// Removed by UISystem.LateUpdate, at the end of the frame of the click.
struct ClickedComp {
    // The button entity that was clicked.
    Ecs::Entity buttonEntity = Ecs::Entity::Null;
};

}  // namespace Korvan::UI
