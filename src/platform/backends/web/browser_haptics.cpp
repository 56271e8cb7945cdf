// The browser's vibration motor: navigator.vibrate, where the browser has it.
#include "platform/backends/web/browser_haptics.h"

#include <emscripten.h>

#include "platform/haptics/haptics.h"

namespace {

EM_JS(void, VibrateInBrowser, (const int* pattern, int count), {
    if (typeof navigator.vibrate != 'function') return;
    var ms = [];
    for (var i = 0; i < count; ++i) ms.push(HEAP32[(pattern >> 2) + i]);
    navigator.vibrate(ms.length == 1 ? ms[0] : ms);
});

}  // namespace

namespace Platform {

void UseBrowserVibration() {
    Haptics::SetDevice([](std::span<const int> pattern) {
        VibrateInBrowser(pattern.data(), static_cast<int>(pattern.size()));
    });
}

}  // namespace Platform
