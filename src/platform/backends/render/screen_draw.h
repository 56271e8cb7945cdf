// ScreenDraw: what a screen pass draws with. Its batch is begun before the pass and drawn after
// it, over everything drawn so far, in pixels with the origin at the bottom-left.
//
//   renderer.AddScreenPass([](ScreenDraw& draw) {
//       draw.batch.AddText(draw.font, "Paused", {20, draw.height - 40.0f}, 24, Color::white());
//   });
#pragma once

#include "platform/backends/render/font_atlas.h"
#include "platform/backends/render/quad_batch.h"

namespace Platform {

struct ScreenDraw {
    QuadBatch& batch;
    const FontAtlas& font;
    int width;
    int height;
};

}  // namespace Platform
