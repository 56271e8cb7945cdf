// UiPass: the canvases' widgets over the scene, back to front in UIDrawOrder (canvases by
// sorting order, widgets in hierarchy order). Images fill their rectangle in their draw colour
// (a button's tint included, so pressed and disabled buttons show), in the shape their sprite
// names (sprite_shapes.h), cut to their fill amount when Filled; texts are laid out in their
// rectangle by alignment, fontSize in canvas units. Camera canvases are projected through their
// camera, overlay canvases are screen pixels already. Widgets under a RectMask are drawn inside
// its visible rectangle only (a scissor rectangle; the pass leaves the scissor test off).
//
//   ScreenDraw draw{quads, font, width, height};
//   quads.Begin();
//   ui.Draw(draw);                                              // gathers every widget
//   quads.Draw(Matrix4x4::Ortho(0, w, 0, h, -1, 1), font, false);
#pragma once

#include <vector>

#include "platform/backends/render/screen_draw.h"
#include "platform/ui/ui_draw_order.h"

namespace Platform {

class Camera;
class Image;
class RectMask;
class Text;

class UiPass {
public:
    void Draw(ScreenDraw& draw);

    // Widgets drawn by the last Draw.
    int drawnCount() const { return drawn_; }

private:
    // The scissor rectangle the batch is drawn under, switched between runs of widgets.
    class Clip {
    public:
        // Draws what was gathered when the mask changes and sets the new one's scissor; false
        // when the mask leaves nothing visible.
        bool Switch(ScreenDraw& draw, const RectMask* mask, const Camera* camera);

    private:
        const RectMask* mask_ = nullptr;
        const Camera* camera_ = nullptr;
        bool visible_ = true;
    };

    void DrawImage(ScreenDraw& draw, const Image& image, const Vector3 corners[4]);
    void DrawText(ScreenDraw& draw, const Text& text, const Vector3 corners[4]);

    std::vector<UIDrawItem> items_;
    int drawn_ = 0;
};

}  // namespace Platform
