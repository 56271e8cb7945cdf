// Per-state sprites and colours.
#include "korvan/ui/image_system.h"

#include "korvan/ui/image_comp.h"
#include "korvan/ui/ui_state_comp.h"
#include "platform/log/log.h"

namespace Korvan::UI {
namespace {

// Gives images the look of their entity's changed UI state, using the state number as the index
// into both the sprite and the colour list; Indexes rejects a negative or too large state before
// either list is read.
template <class T>
bool Indexes(const std::vector<T>& list, int state) {
    return state >= 0 && static_cast<std::size_t>(state) < list.size();
}

}  // namespace

void ImageSystem::HandleUIStateChanges() {
    Q().Include<UIStateChangedComp>().For<UIStateComp, ImageSpriteSwapperComp, ImageComp>(
        [](Ecs::Entity entity, UIStateComp& ui, ImageSpriteSwapperComp& swapper,
           ImageComp& imageComp) {
            Platform::Image* image = imageComp.image.get();
            if (image == nullptr) return;
            const int state = ui.state;
            // Both lists are checked before the image is touched, so a new sprite never appears
            // with the old state's colour: two sprites and one colour leave state 1 rejected as a
            // whole.
            if (!Indexes(swapper.sprites, state) ||
                (!swapper.colors.empty() && !Indexes(swapper.colors, state))) {
                Platform::Log::Error(
                    "ImageSpriteSwapperComp of {0}: state {1} has no entry ({2} sprites, {3} "
                    "colors)",
                    entity.ToString(), state, swapper.sprites.size(), swapper.colors.size());
                return;
            }
            image->sprite = swapper.sprites[static_cast<std::size_t>(state)];
            if (!swapper.colors.empty())
                image->color = swapper.colors[static_cast<std::size_t>(state)];
        });
}

}  // namespace Korvan::UI
