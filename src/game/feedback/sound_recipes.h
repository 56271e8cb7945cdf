// The recipes of the game's sounds for the synthesiser, and how each plays.
#pragma once

#include <span>

#include "game/feedback/game_sounds.h"
#include "platform/audio/synth.h"

namespace Game {

inline constexpr int kSoundSampleRate = 22050;

std::span<const Platform::Tone> SoundRecipe(GameSound sound);
SoundStyle SoundStyleOf(GameSound sound);

}  // namespace Game
