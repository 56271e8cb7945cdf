// RenderSettings: the look of the whole frame that no single object owns: the colour behind
// everything, the ambient light that keeps shadowed sides from going black, and multi-sample
// anti-aliasing. A backend reads them each frame; anti-aliasing takes effect on the next
// window or offscreen target it creates.
//
//   RenderSettings::SetBackgroundColor({0.36f, 0.62f, 0.3f});
//   if (Application::graphicsDeviceName().find("PowerVR") != std::string::npos)
//       RenderSettings::SetAntiAliasing(0);
#pragma once

#include "platform/math/color.h"

namespace Platform {

class RenderSettings {
public:
    static Color backgroundColor();
    static void SetBackgroundColor(Color color);

    // Added to every lit surface, times its own colour.
    static Color ambientLight();
    static void SetAmbientLight(Color color);

    // Samples per pixel: 0 (off), 2, 4 or 8; other values round down to one of those.
    static int antiAliasing();
    static void SetAntiAliasing(int samples);

    // Sky blue, grey ambient, 4 samples.
    static void Reset();
};

}  // namespace Platform
