// The audio facade's state: the device, the sounds' samples (kept, so a device opened later
// gets them too), mute and the record of recent plays.
#include "platform/audio/audio.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/app/program_state.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/wave_file.h"
#include "platform/log/log.h"

namespace Platform {
namespace {

// Keeps sounds as 16-bit samples and plays them through whichever device is current, real or
// silent. Sounds outlive devices: UseDevice uploads the stored samples again and replaces each
// buffer handle, so a SoundId stays valid across opening, closing and Reset. Play looks up the
// handle, passes it to the device and records the play in a ring.
struct Sound {
    std::vector<int16_t> samples;
    int sampleRate = 0;
    unsigned buffer = 0;  // the device's handle
};

struct State {
    // Starts silent rather than null, so the functions below call the device without checking it.
    std::unique_ptr<AudioDevice> device = std::make_unique<SilentAudioDevice>();
    bool real = false;
    std::vector<Sound> sounds;  // SoundId n is sounds[n - 1]
    bool muted = false;
    std::array<PlayedSound, Audio::kRecentPlays> recent{};
    int plays = 0;
};

State& state() {
    static State s;
    return s;
}

// The single place where devices are swapped. Old buffer handles mean nothing to the new device,
// and it has to be told the current mute state as well.
void UseDevice(std::unique_ptr<AudioDevice> device, bool real) {
    State& s = state();
    s.device = std::move(device);
    s.real = real;
    for (Sound& sound : s.sounds)
        sound.buffer = s.device->CreateBuffer(sound.samples, sound.sampleRate);
    s.device->SetMasterGain(s.muted ? 0.0f : 1.0f);
}

int16_t ToSample(float value) {
    // Clamping first keeps the result within int16_t: 1.0 gives 32767, -1.0 gives -32767, and 2.0
    // is treated as 1.0.
    const float clamped = std::clamp(value, -1.0f, 1.0f);
    return static_cast<int16_t>(std::lround(clamped * 32767.0f));
}

}  // namespace

bool Audio::OpenDevice() {
    std::string whyNot;
    std::unique_ptr<AudioDevice> device = OpenOpenAlDevice(kVoices, whyNot);
    // A failed open also replaces a real device that was in use before.
    if (!device) {
        Log::Info("Audio: no sound device ({0}); the game plays silently", whyNot);
        UseDevice(std::make_unique<SilentAudioDevice>(), false);
        return false;
    }
    UseDevice(std::move(device), true);
    Log::Info("Audio: playing on '{0}'", state().device->name());
    return true;
}

void Audio::CloseDevice() {
    if (!state().real) return;
    UseDevice(std::make_unique<SilentAudioDevice>(), false);
}

bool Audio::hasDevice() {
    return state().real;
}

std::string Audio::deviceName() {
    return state().device->name();
}

const ProgramState::SignUp kAudioSignUp{ProgramState::Part::Engine, &Audio::Reset};

SoundId Audio::CreateSound(std::span<const float> samples, int sampleRate) {
    // 0 is the id for "no sound"; real ids start at 1, one above the vector index.
    if (samples.empty() || sampleRate < 1) return 0;
    State& s = state();
    Sound sound;
    sound.sampleRate = sampleRate;
    sound.samples.reserve(samples.size());
    for (float value : samples) sound.samples.push_back(ToSample(value));
    sound.buffer = s.device->CreateBuffer(sound.samples, sampleRate);
    s.sounds.push_back(std::move(sound));
    return static_cast<SoundId>(s.sounds.size());
}

SoundId Audio::LoadSound(const std::string& path) {
    std::string error;
    std::optional<WaveFile> wave = ReadWaveFile(path, error);
    if (!wave) {
        Log::Error("Audio: {0}: {1}", path, error);
        return 0;
    }
    return CreateSound(wave->MonoSamples(), wave->sampleRate);
}

int Audio::soundCount() {
    return static_cast<int>(state().sounds.size());
}

void Audio::Play(SoundId sound, float gain, float pitch) {
    State& s = state();
    // Plays dropped here, muted ones included, are neither counted nor recorded.
    if (s.muted || sound < 1 || sound > static_cast<SoundId>(s.sounds.size())) return;
    // Non-finite values are replaced before clamping, so an infinite gain ends up as 0, not 1.
    const float g = std::clamp(std::isfinite(gain) ? gain : 0.0f, 0.0f, 1.0f);
    const float p = std::clamp(std::isfinite(pitch) ? pitch : 1.0f, 0.25f, 4.0f);
    const unsigned buffer = s.sounds[static_cast<std::size_t>(sound - 1)].buffer;
    // A zero handle skips the device, but the play is still recorded.
    if (buffer != 0) s.device->Play(buffer, g, p);
    s.recent[static_cast<std::size_t>(s.plays % kRecentPlays)] = {sound, g, p};
    ++s.plays;
}

void Audio::SetMuted(bool muted) {
    State& s = state();
    if (s.muted == muted) return;
    s.muted = muted;
    // Stops the voices outright, so sounds cut off by muting do not resume on unmuting.
    if (muted) s.device->StopAll();
    s.device->SetMasterGain(muted ? 0.0f : 1.0f);
}

bool Audio::muted() {
    return state().muted;
}

void Audio::StopAll() {
    state().device->StopAll();
}

int Audio::playingVoices() {
    return state().device->PlayingVoices();
}

int Audio::playCount() {
    return state().plays;
}

std::span<const PlayedSound> Audio::recentPlays(std::array<PlayedSound, kRecentPlays>& out) {
    const State& s = state();
    // Copies oldest first. If kRecentPlays were 4 and plays 6, n would be 4 and the slots read 2,
    // 3, 0, 1. The returned span points into out, which must outlive it.
    const int n = std::min(s.plays, kRecentPlays);
    for (int i = 0; i < n; ++i)
        out[static_cast<std::size_t>(i)] =
            s.recent[static_cast<std::size_t>((s.plays - n + i) % kRecentPlays)];
    return {out.data(), static_cast<std::size_t>(n)};
}

void Audio::Reset() {
    State& s = state();
    // Cleared before UseDevice, which derives the master gain from it. Loaded sounds are kept, and
    // zeroing plays is enough to hide the old ring entries.
    s.muted = false;
    s.plays = 0;
    UseDevice(std::make_unique<SilentAudioDevice>(), false);
}

}  // namespace Platform
