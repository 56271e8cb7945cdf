// ImageSystem: images show the sprite (and colour) of their entity's new UI state.
//
//   sm.Get<ImageSystem>().HandleUIStateChanges();   // UISystem, after states changed
#pragma once

#include "korvan/ecs/system_base.h"

namespace Korvan::UI {

class ImageSystem : public Ecs::SystemBase {
public:
    // For every entity marked with UIStateChangedComp that has UIStateComp,
    // ImageSpriteSwapperComp and ImageComp: sprite = sprites[state], and colour = colors[state]
    // when there are colours. A state with no sprite (or colour) is a content error: logged,
    // and the image keeps what it shows.
    void HandleUIStateChanges();
};

}  // namespace Korvan::UI
