// UiPass: the canvases' widgets over the scene, back to front in UIDrawOrder (canvases by
// sorting order, widgets in hierarchy order). Images fill their rectangle in their draw colour
// (a button's tint included, so pressed and disabled buttons show), in the shape their sprite
// names (sprite_shapes.h), cut to their fill amount when Filled; texts are laid out in their
// rectangle by alignment, fontSize in canvas units. Camera canvases are projected through their
// camera, overlay canvases are screen pixels already.
#pragma once

#include <vector>

#include "platform/render/screen_draw.h"
#include "platform/ui/ui_draw_order.h"

namespace Platform {

class Image;
class Text;

class UiPass {
public:
    void Draw(ScreenDraw& draw);

    // Widgets drawn by the last Draw.
    int drawnCount() const { return drawn_; }

private:
    void DrawImage(ScreenDraw& draw, const Image& image, const Vector3 corners[4]);
    void DrawText(ScreenDraw& draw, const Text& text, const Vector3 corners[4]);

    std::vector<UIDrawItem> items_;
    int drawn_ = 0;
};

}  // namespace Platform
