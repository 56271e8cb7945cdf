// The HUD's label and restart button.
#include "game/ui/game_ui_system.h"

#include <fmt/format.h>

#include "game/scenes/custom_scene_manager.h"
#include "game/ui/game_ui_comp.h"

namespace Game {

void GameUISystem::UpdateLevelNo() {
    const int levelNo = CustomSceneManager::CurrentLevelNo();
    Q().For<GameUIComp>([&](GameUIComp& ui) {
        if (ui.levelNoText) ui.levelNoText->SetText(fmt::format("Level {0}", levelNo));
    });
}

void GameUISystem::Update() {
    bool restart = false;
    Q().For<GameUIComp>([&](GameUIComp& ui) {
        if (ui.restartButton && ui.restartButton->clicked) restart = true;
    });
    // Once, after the walk: the reload unloads the scene these components live in.
    if (restart) CustomSceneManager::ReloadScene();
}

}  // namespace Game
