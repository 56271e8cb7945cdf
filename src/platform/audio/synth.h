// A small sound synthesiser for the game's effects: a sound is a few tones laid over each
// other, each an oscillator (or filtered noise) with a pitch sweep and an envelope.
//
//   Tone blip{.wave = Wave::Sine, .attack = 0.002f, .release = 0.06f, .fromHz = 900, .toHz = 600};
//   std::vector<float> samples = Synthesize({&blip, 1}, 44100);
//
// The result is scaled so its loudest sample reaches `peak`: how loud a sound plays is the
// player's gain, not the recipe's.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Platform {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

struct Tone {
    Wave wave = Wave::Sine;
    float start = 0;        // seconds after the sound's start
    float attack = 0.005f;  // rise to full, seconds
    float hold = 0;         // at full, seconds
    float release = 0.1f;   // fall to silence (a soft, rounded curve), seconds
    // Pitch at the start and the end, sweeping evenly in musical steps. For noise: the centre
    // of the band it is filtered to.
    float fromHz = 440;
    float toHz = 440;
    float gain = 1;
    // Noise only: how narrow the band is (0.5 wide and airy .. 8 a whistle).
    float resonance = 1;
    // Square only: the part of each period that is high.
    float duty = 0.5f;
    // A slow wobble of the pitch: rate in Hz and depth as a fraction of the pitch.
    float vibratoHz = 0;
    float vibratoDepth = 0;
    // Softens the tone above this frequency (0: not at all).
    float lowPassHz = 0;

    float length() const { return attack + hold + release; }
};

// Mono samples at sampleRate; noise is the same for the same seed.
std::vector<float> Synthesize(std::span<const Tone> tones, int sampleRate, float peak = 0.9f,
                              uint32_t seed = 1);

}  // namespace Platform
