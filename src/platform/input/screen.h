// Screen: size in pixels, dots per inch (0 when the platform does not say) and orientation.
// The backend writes size and dpi at the start of each frame.
//
//   const float dpi = Screen::dpi() > 0 ? Screen::dpi() : 128;   // 0: the platform did not say
//   const float swipePixels = 0.4f * dpi;
//   const bool portrait = Screen::height() >= Screen::width();
#pragma once

namespace Platform {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    static ScreenOrientation orientation();
    // A request; on a desktop window it is only remembered.
    static void SetOrientation(ScreenOrientation orientation);

    // --- for backends ---
    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
    // 1080 x 1920, dpi 0, portrait.
    static void Reset();
};

}  // namespace Platform
