// The game's sounds. Each is synthesised the first time it is needed (sound_recipes.cpp holds
// the recipes), plays only while the player's "SoundOn" preference holds, and comes a little
// higher or lower each time so a repeat never grates.
//
//   PlayGameSound(GameSound::Bump);
#pragma once

#include "platform/audio/audio.h"

namespace Game {

enum class GameSound {
    Swipe,          // a car slides into a free line: a whoosh
    Bump,           // a car lunges into an occupied line: a thud
    CarLeft,        // a car drives off the top of the road: a soft pass
    WaveArrives,    // a wave's cars come in: a friendly double honk
    LevelComplete,  // the completion screen: a short jingle
    ButtonTap,      // any button: a click
    PopupOpen,      // a panel or an end screen opens: a rising blip
};
inline constexpr int kGameSoundCount = 7;

// How a sound plays: its loudness and how far its pitch wanders either way (0.05: ±5 %).
struct SoundStyle {
    float gain;
    float pitchSpread;
};

void PlayGameSound(GameSound sound);
// The "SoundOn" preference.
bool SoundWanted();
// Mutes the audio while "SoundOn" is false, stopping what plays; lifts it again when it is back.
void FollowSoundPreference();
// The sound made for it (made now if it was not yet).
Platform::SoundId GameSoundId(GameSound sound);

}  // namespace Game
