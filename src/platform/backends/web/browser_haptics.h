// Vibrations (platform/haptics) go to the browser's navigator.vibrate.
#pragma once

namespace Platform {

void UseBrowserVibration();

}  // namespace Platform
