// Oscillators, a band-pass for noise, a one-pole low-pass and the envelope, tone by tone.
#include "platform/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Platform {
namespace {

// Renders each tone sample by sample, adds it into one shared buffer and scales the sum to the
// asked peak. Synthesize runs the tones in order through AddTone, which takes its raw signal from
// Oscillator or from filtered noise, smooths it and shapes it with Envelope. All tones draw on the
// same noise generator, so a noise tone's samples depend on the noise tones before it.
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// With attack 0.005, hold 0 and release 0.1, t = 0.055 is halfway through the release and gives
// 0.5 squared, 0.25. Stages of zero length are passed over before their division.
float Envelope(const Tone& tone, float t) {
    if (t < 0) return 0;
    if (t < tone.attack) return t / tone.attack;
    t -= tone.attack;
    if (t < tone.hold) return 1;
    t -= tone.hold;
    if (t >= tone.release) return 0;
    const float left = 1 - t / tone.release;
    return left * left;
}

float Oscillator(Wave wave, float phase, float duty) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(kTwoPi * phase);
        case Wave::Triangle:
            return 1 - 4 * std::abs(phase - 0.5f);
        case Wave::Square:
            return phase < duty ? 1.0f : -1.0f;
        case Wave::Saw:
            return 2 * phase - 1;
        case Wave::Noise:
            return 0;
    }
    return 0;
}

// An xorshift generator: a state of 0 would stay 0 for good, which is why Synthesize replaces a
// zero seed with 1.
struct Noise {
    uint32_t state;
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
};

void AddTone(const Tone& tone, int sampleRate, Noise& noise, std::vector<float>& out) {
    const float rate = static_cast<float>(sampleRate);
    // The floor of one sample period keeps t / length from dividing by zero.
    const float length = std::max(tone.length(), 1.0f / rate);
    const std::size_t first = static_cast<std::size_t>(std::max(0.0f, tone.start) * rate);
    const std::size_t count = static_cast<std::size_t>(length * rate);
    if (out.size() < first + count) out.resize(first + count, 0.0f);

    const float from = std::max(tone.fromHz, 1.0f);
    const float to = std::max(tone.toHz, 1.0f);
    float phase = 0;
    // Chamberlin state-variable filter for the noise band, one-pole for the low-pass.
    float low = 0, band = 0, soft = 0;
    const float damping = 1.0f / std::max(tone.resonance, 0.1f);
    const float smoothing =
        tone.lowPassHz > 0 ? 1 - std::exp(-kTwoPi * tone.lowPassHz / rate) : 1.0f;
    for (std::size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / rate;
        // Equal times give equal ratios: from 400 to 1600 Hz the middle is 800, not 1000. The 1 Hz
        // floors above keep the ratio positive and finite.
        float hz = from * std::pow(to / from, t / length);
        if (tone.vibratoHz > 0) hz *= 1 + tone.vibratoDepth * std::sin(kTwoPi * tone.vibratoHz * t);
        float value;
        if (tone.wave == Wave::Noise) {
            // Capping the centre at a sixth of the rate holds f at 1 or below, as 2 * sin(pi / 6)
            // is 1; this filter turns unstable at high coefficients.
            const float f = std::min(
                2 * std::sin(std::numbers::pi_v<float> * std::min(hz, rate / 6) / rate), 1.0f);
            const float input = noise.Next();
            low += f * band;
            const float high = input - low - damping * band;
            band += f * high;
            value = band * std::sqrt(damping);
        } else {
            value = Oscillator(tone.wave, phase, tone.duty);
            // Phase is summed from the current pitch, so sweeps and vibrato bend the wave without
            // jumps.
            phase += hz / rate;
            phase -= std::floor(phase);
        }
        soft += smoothing * (value - soft);
        out[first + i] += soft * Envelope(tone, t) * tone.gain;
    }
}

}  // namespace

std::vector<float> Synthesize(std::span<const Tone> tones, int sampleRate, float peak,
                              uint32_t seed) {
    std::vector<float> out;
    if (sampleRate < 1) return out;
    Noise noise{seed == 0 ? 1u : seed};
    for (const Tone& tone : tones) AddTone(tone, sampleRate, noise, out);
    float loudest = 0;
    for (float v : out) loudest = std::max(loudest, std::abs(v));
    // A silent result is left as it is, which avoids dividing by zero.
    if (loudest > 0)
        for (float& v : out) v *= peak / loudest;
    return out;
}

}  // namespace Platform
