// Vibrations (platform/haptics) go to the browser's navigator.vibrate.
//
//   Platform::UseBrowserVibration();   // once, as the page's program starts
#pragma once

namespace Platform {

void UseBrowserVibration();

}  // namespace Platform
