// Making, muting and playing the game's sounds.
#include "game/feedback/game_sounds.h"

#include <array>
#include <random>
#include <vector>

#include "game/feedback/sound_recipes.h"
#include "game/ui/settings_system.h"

namespace Game {
namespace {

// Sounds live for the program: the audio keeps them across runs and devices.
std::array<Platform::SoundId, kGameSoundCount>& bank() {
    static std::array<Platform::SoundId, kGameSoundCount> ids{};
    return ids;
}

// Pitch variety of its own, so sounds never move the game's seeded random numbers.
std::minstd_rand& pitchRandom() {
    static std::minstd_rand random(20240611);
    return random;
}

}  // namespace

Platform::SoundId GameSoundId(GameSound sound) {
    Platform::SoundId& id = bank()[static_cast<std::size_t>(sound)];
    if (id == 0) {
        const std::vector<float> samples =
            Platform::Synthesize(SoundRecipe(sound), kSoundSampleRate);
        id = Platform::Audio::CreateSound(samples, kSoundSampleRate);
    }
    return id;
}

bool SoundWanted() {
    return SettingsSystem::SoundOn.V();
}

void FollowSoundPreference() {
    Platform::Audio::SetMuted(!SoundWanted());
}

void PlayGameSound(GameSound sound) {
    FollowSoundPreference();
    if (Platform::Audio::muted()) return;
    const SoundStyle style = SoundStyleOf(sound);
    std::uniform_real_distribution<float> spread(1 - style.pitchSpread, 1 + style.pitchSpread);
    const float pitch = style.pitchSpread > 0 ? spread(pitchRandom()) : 1.0f;
    Platform::Audio::Play(GameSoundId(sound), style.gain, pitch);
}

}  // namespace Game
