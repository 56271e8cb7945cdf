// Audio: short sounds played once, the same on every backend. A sound is made from samples
// (synth.h makes them) or loaded from a WAV file, then played with a gain and a pitch on one
// of a few voices; a new sound takes the voice playing longest when all are busy. Master mute
// silences what plays and drops what is asked while it holds.
//
//   Audio::OpenDevice();                                  // once, by a run with a window
//   SoundId tap = Audio::CreateSound(samples, 44100);
//   Audio::Play(tap, 0.8f, 1.05f);
//
// Without OpenDevice, or when no device opens (one log line says why), everything works and
// nothing is heard: headless runs and tests use it so, and ask recentPlays() what was played.
#pragma once

#include <array>
#include <span>
#include <string>

namespace Platform {

// 0 is no sound.
using SoundId = int;

struct PlayedSound {
    SoundId sound = 0;
    float gain = 0;
    float pitch = 0;
};

class Audio {
public:
    static constexpr int kVoices = 8;
    static constexpr int kRecentPlays = 32;

    // Opens the default output device. False, with one log line, when there is none: the game
    // then goes on silently. Sounds made before are made again on the new device.
    static bool OpenDevice();
    // Back to the silent device (the sounds stay valid).
    static void CloseDevice();
    static bool hasDevice();
    static std::string deviceName();

    // Mono samples in [-1, 1]. Returns 0 for an empty buffer or a sample rate below 1.
    static SoundId CreateSound(std::span<const float> samples, int sampleRate);
    // A PCM WAV file (wave_file.h); 0 (logged) when it cannot be read.
    static SoundId LoadSound(const std::string& path);
    static int soundCount();

    // Gain 0..1 (clamped), pitch a speed factor (clamped to 0.25..4). Unknown ids and muted
    // plays are dropped.
    static void Play(SoundId sound, float gain = 1, float pitch = 1);

    static void SetMuted(bool muted);
    static bool muted();
    static void StopAll();
    static int playingVoices();

    // The last kRecentPlays plays, oldest first, and how many plays there were in all.
    static int playCount();
    static std::span<const PlayedSound> recentPlays(std::array<PlayedSound, kRecentPlays>& out);

    // Silent device, unmuted, no plays (ProgramState::ResetEngine, between runs). The sounds stay: they are data,
    // and whoever made them may keep their ids.
    static void Reset();
};

// Opens the device for its lifetime when asked to, so a run says in one line whether it plays
// sound and always closes the device (OpenAL Soft's file writer finishes its file then).
class AudioSession {
public:
    explicit AudioSession(bool openDevice) {
        if (openDevice) Audio::OpenDevice();
    }
    ~AudioSession() { Audio::CloseDevice(); }
    AudioSession(const AudioSession&) = delete;
    AudioSession& operator=(const AudioSession&) = delete;
};

}  // namespace Platform
