// Names of the level's states, as traces and tools print them.
#include "game/level/level_state.h"

namespace Game {

std::string_view GameStateName(GameState state) {
    switch (state) {
        case GameState::Game:
            return "Game";
        case GameState::LevelComplete:
            return "LevelComplete";
        case GameState::LevelFailed:
            return "LevelFailed";
    }
    return "Unknown";
}

}  // namespace Game
