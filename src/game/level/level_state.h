// Where a running level stands: paused or not, playing or ended, and the fixed physics steps of
// the current frame. One per level, made by the level controller.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/reflect/reflect.h"

namespace Game {

enum class GameState : std::int32_t {
    Game = 0,
    LevelComplete = 1,
    LevelFailed = 2,
};

// "Game", "LevelComplete", "LevelFailed".
std::string_view GameStateName(GameState state);

class LevelState {
public:
    // The settings panel is open: the gameplay systems wait.
    bool paused = false;
    GameState state = GameState::Game;
    // Fixed physics steps that ran in this frame before its frame update.
    int nFixedUpdateCall = 0;

    KORVAN_REFLECT(LevelState, KORVAN_FIELD(paused), KORVAN_FIELD(state),
                   KORVAN_FIELD(nFixedUpdateCall));
};

}  // namespace Game
