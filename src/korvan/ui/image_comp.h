// ImageComp and ImageSpriteSwapperComp: a UI entity's image, and the sprite (and colour) it shows
// in each UI state.
//
//   ImageSpriteSwapperComp looks{{"sound_on", "sound_off"}, {}};   // a sprite per UI state
#pragma once

#include <vector>

#include "platform/math/color.h"
#include "platform/object/ref.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"

namespace Korvan::UI {

struct ImageComp {
    Platform::Ref<Platform::Image> image;
};

// Indexed by UIStateComp.state. With no colours the image keeps its own colour.
struct ImageSpriteSwapperComp {
    std::vector<Platform::Sprite> sprites;
    std::vector<Platform::Color> colors;
};

}  // namespace Korvan::UI
