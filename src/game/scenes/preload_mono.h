// PreloadMono: the app's first scene. Sets the frame rate, spares PowerVR GPUs the cost of
// multi-sample anti-aliasing, brings up the services, and after a short pause loads the level
// the player last reached.
#pragma once

#include <string_view>

#include "platform/object/script.h"
#include "platform/routine/enumerator.h"

namespace Game {

class PreloadMono : public Platform::Script {
public:
    static constexpr int kTargetFrameRate = 60;
    static constexpr float kStartDelaySeconds = 0.5f;

    // Whether the device's name says PowerVR, in any case.
    static bool IsPowerVR(std::string_view graphicsDeviceName);

protected:
    void Awake() override;
    void Start() override;

private:
    static Platform::Enumerator LaunchRoutine();
};

}  // namespace Game
