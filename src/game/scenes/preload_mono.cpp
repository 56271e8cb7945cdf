// Launch: frame rate, anti-aliasing on PowerVR, services, then the last unlocked level.
#include "game/scenes/preload_mono.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "game/scenes/custom_scene_manager.h"
#include "korvan/core/routine.h"
#include "korvan/services/service_provider.h"
#include "platform/app/application.h"
#include "platform/graphics/render_settings.h"

namespace Game {

bool PreloadMono::IsPowerVR(std::string_view graphicsDeviceName) {
    std::string lower(graphicsDeviceName);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find("powervr") != std::string::npos;
}

void PreloadMono::Awake() {
    Platform::Application::SetTargetFrameRate(kTargetFrameRate);
    // Multi-sample anti-aliasing costs those GPUs far more than it gives.
    if (IsPowerVR(Platform::Application::graphicsDeviceName()))
        Platform::RenderSettings::SetAntiAliasing(0);
    Korvan::Services::ServiceProvider::LoadServices();
}

void PreloadMono::Start() {
    StartCoroutine(LaunchRoutine());
}

Platform::Enumerator PreloadMono::LaunchRoutine() {
    co_yield Korvan::Core::Routine::Wait(kStartDelaySeconds);
    CustomSceneManager::LoadLastUnlockedLevel();
}

}  // namespace Game
