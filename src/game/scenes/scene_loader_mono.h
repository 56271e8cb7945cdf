// SceneLoaderMono: loads a scene behind the loading screen. The loader and the screen outlive
// the scene they were made in and go once the bar is full:
//   the screen fades in over the old scene (a quarter of a second; at once where the launch's
//   splash is up), a quarter of the bar while the scene loads, the other three quarters over
//   the half second after it is in, then the screen fades out over the new scene.
//
//   SceneLoaderMono::LoadScene(Game::LevelScenePath("assets/levels/level_02.json"));
#pragma once

#include <string>

#include "platform/object/script.h"
#include "platform/routine/enumerator.h"

namespace Game {

class SceneLoaderMono : public Platform::Script {
public:
    // Seconds the bar takes to fill once the scene is in.
    static constexpr float kFillSeconds = 0.5f;
    // Share of the bar the load itself covers.
    static constexpr float kLoadShare = 0.25f;
    // Seconds the screen takes to fade in, and to fade out.
    static constexpr float kFadeSeconds = 0.25f;

    std::string sceneName;

    // A new "SceneLoader" object loading scenePath; the load begins on its first frame.
    static SceneLoaderMono* LoadScene(const std::string& scenePath);

protected:
    void Start() override;

private:
    Platform::Enumerator LoadingRoutine();
};

}  // namespace Game
