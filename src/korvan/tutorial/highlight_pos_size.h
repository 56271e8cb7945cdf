// HighlightPosSize: where a highlight frame goes: its centre on the screen and its size on the
// overlay's canvas.
//
//   HighlightPosSize frame{carOnScreen, {260, 260}};   // centre in pixels, size in canvas units
#pragma once

#include "platform/math/vector2.h"

namespace Korvan::Tutorial {

struct HighlightPosSize {
    // Screen pixels, origin bottom-left.
    Platform::Vector2 posScreen;
    // Canvas units (screen pixels over the canvas's scale factor).
    Platform::Vector2 sizeDelta;
};

}  // namespace Korvan::Tutorial
