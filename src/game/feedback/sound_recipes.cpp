// The sounds, tone by tone. Frequencies in Hz, times in seconds; noise tones are a band of
// hiss centred on their frequency.
#include "game/feedback/sound_recipes.h"

namespace Game {
namespace {

using Platform::Tone;
using Platform::Wave;

// Air pushed aside: a band of hiss sweeping up, with a thinner, higher one over it.
constexpr Tone kSwipe[] = {
    {.wave = Wave::Noise,
     .attack = 0.07f,
     .hold = 0.03f,
     .release = 0.18f,
     .fromHz = 500,
     .toHz = 2600,
     .resonance = 1.5f},
    {.wave = Wave::Noise,
     .start = 0.02f,
     .attack = 0.06f,
     .release = 0.15f,
     .fromHz = 1500,
     .toHz = 4200,
     .gain = 0.35f,
     .resonance = 2},
};

// Two cars meeting: a falling low body, a dull knock and a short clack of panels.
constexpr Tone kBump[] = {
    {.wave = Wave::Sine,
     .attack = 0.002f,
     .hold = 0.02f,
     .release = 0.2f,
     .fromHz = 150,
     .toHz = 45},
    {.wave = Wave::Noise,
     .attack = 0.001f,
     .release = 0.09f,
     .fromHz = 320,
     .toHz = 140,
     .gain = 0.7f,
     .resonance = 0.8f},
    {.wave = Wave::Triangle,
     .attack = 0.001f,
     .release = 0.06f,
     .fromHz = 340,
     .toHz = 190,
     .gain = 0.3f},
};

// A car going by and away: hiss falling in pitch over a soft hum.
constexpr Tone kCarLeft[] = {
    {.wave = Wave::Noise,
     .attack = 0.12f,
     .hold = 0.04f,
     .release = 0.28f,
     .fromHz = 1100,
     .toHz = 380,
     .resonance = 1.2f},
    {.wave = Wave::Saw,
     .attack = 0.1f,
     .release = 0.3f,
     .fromHz = 130,
     .toHz = 95,
     .gain = 0.25f,
     .lowPassHz = 500},
};

// One note of a car horn: a square wave with its edges softened.
constexpr Tone Horn(float start, float hz, float hold) {
    return {.wave = Wave::Square,
            .start = start,
            .attack = 0.01f,
            .hold = hold,
            .release = 0.06f,
            .fromHz = hz,
            .toHz = hz,
            .gain = 0.5f,
            .duty = 0.4f,
            .lowPassHz = 1600};
}

// Honk honk: a two-tone horn, twice.
constexpr Tone kWaveArrives[] = {Horn(0, 392, 0.08f), Horn(0, 494, 0.08f), Horn(0.19f, 392, 0.1f),
                                 Horn(0.19f, 494, 0.1f)};

// C E G up to the high C, which rings on with a little vibrato and a sparkle above it.
constexpr Tone kLevelComplete[] = {
    {.wave = Wave::Triangle,
     .start = 0.0f,
     .attack = 0.005f,
     .hold = 0.06f,
     .release = 0.12f,
     .fromHz = 523,
     .toHz = 523},
    {.wave = Wave::Triangle,
     .start = 0.11f,
     .attack = 0.005f,
     .hold = 0.06f,
     .release = 0.12f,
     .fromHz = 659,
     .toHz = 659},
    {.wave = Wave::Triangle,
     .start = 0.22f,
     .attack = 0.005f,
     .hold = 0.06f,
     .release = 0.12f,
     .fromHz = 784,
     .toHz = 784},
    {.wave = Wave::Triangle,
     .start = 0.33f,
     .attack = 0.005f,
     .hold = 0.25f,
     .release = 0.45f,
     .fromHz = 1047,
     .toHz = 1047,
     .vibratoHz = 6,
     .vibratoDepth = 0.008f},
    {.wave = Wave::Sine,
     .start = 0.33f,
     .attack = 0.01f,
     .hold = 0.25f,
     .release = 0.45f,
     .fromHz = 523,
     .toHz = 523,
     .gain = 0.5f},
    {.wave = Wave::Sine,
     .start = 0.36f,
     .attack = 0.005f,
     .release = 0.35f,
     .fromHz = 2093,
     .toHz = 2093,
     .gain = 0.15f,
     .vibratoHz = 9,
     .vibratoDepth = 0.01f},
};

// A small, dry click.
constexpr Tone kButtonTap[] = {
    {.wave = Wave::Sine, .attack = 0.001f, .release = 0.05f, .fromHz = 1150, .toHz = 700},
    {.wave = Wave::Noise,
     .attack = 0.0005f,
     .release = 0.012f,
     .fromHz = 3000,
     .toHz = 3000,
     .gain = 0.25f},
};

// A blip rising as the panel comes up.
constexpr Tone kPopupOpen[] = {
    {.wave = Wave::Sine,
     .attack = 0.01f,
     .hold = 0.03f,
     .release = 0.14f,
     .fromHz = 420,
     .toHz = 880},
    {.wave = Wave::Sine,
     .attack = 0.01f,
     .hold = 0.03f,
     .release = 0.12f,
     .fromHz = 840,
     .toHz = 1760,
     .gain = 0.25f},
};

}  // namespace

std::span<const Tone> SoundRecipe(GameSound sound) {
    switch (sound) {
        case GameSound::Swipe:
            return kSwipe;
        case GameSound::Bump:
            return kBump;
        case GameSound::CarLeft:
            return kCarLeft;
        case GameSound::WaveArrives:
            return kWaveArrives;
        case GameSound::LevelComplete:
            return kLevelComplete;
        case GameSound::ButtonTap:
            return kButtonTap;
        case GameSound::PopupOpen:
            return kPopupOpen;
    }
    return {};
}

SoundStyle SoundStyleOf(GameSound sound) {
    switch (sound) {
        case GameSound::Swipe:
            return {0.55f, 0.08f};
        case GameSound::Bump:
            return {0.9f, 0.06f};
        case GameSound::CarLeft:
            return {0.3f, 0.1f};
        case GameSound::WaveArrives:
            return {0.4f, 0.03f};
        // The jingle is a tune: always in its key.
        case GameSound::LevelComplete:
            return {0.7f, 0.0f};
        case GameSound::ButtonTap:
            return {0.45f, 0.05f};
        case GameSound::PopupOpen:
            return {0.5f, 0.03f};
    }
    return {1, 0};
}

}  // namespace Game
