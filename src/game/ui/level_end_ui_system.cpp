// Continue and Restart on the end screens.
#include "game/ui/level_end_ui_system.h"

#include "game/analytics/level_analytics.h"
#include "game/scenes/custom_scene_manager.h"
#include "game/ui/level_end_buttons.h"

namespace Game {

void LevelEndUISystem::Update() {
    if (leaving) return;
    bool next = false;
    bool restart = false;
    Q().For<ContinueButtonComp>([&](ContinueButtonComp& button) {
        if (button.buttonMono && button.buttonMono->clicked) next = true;
    });
    Q().For<RestartButtonComp>([&](RestartButtonComp& button) {
        if (button.buttonMono && button.buttonMono->clicked) restart = true;
    });
    if (!next && !restart) return;
    // The level is left once, even with both screens up.
    leaving = true;
    // The buttons show that the tap was taken.
    Q().For<ContinueButtonComp>([](ContinueButtonComp& button) {
        if (button.buttonMono) button.buttonMono->SetInputActive(false);
    });
    Q().For<RestartButtonComp>([](RestartButtonComp& button) {
        if (button.buttonMono) button.buttonMono->SetInputActive(false);
    });
    // The level number is the one just played: CurrentLevelNo changes only when the next level
    // loads. Completion has already raised the stored level, so it names the next one.
    const int levelNo = CustomSceneManager::CurrentLevelNo();
    if (next) {
        SendLevelEvent(kLevelCompletedEvent, levelNo);
        CustomSceneManager::LoadLevel(CustomSceneManager::LastUnlockedLevel.V());
    } else {
        SendLevelEvent(kLevelFailedEvent, levelNo);
        CustomSceneManager::ReloadScene();
    }
}

}  // namespace Game
